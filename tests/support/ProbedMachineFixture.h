#pragma once

#include "platform/display/ScrollWindow.h"
#include "support/MachineFixture.h"

#include <cmath>

namespace quellory {

/// Lets a test look at a spin, or meddle with it, from among the machine's features.
class Probe final : public Feature {
public:
    /// Told once a spin of each reel, so not of the landing of a re-spin.
    std::function<void(Reel&)> onFirstLanding = [](Reel&) {};
    std::function<void(const SpinResult&)> onEvaluated = [](const SpinResult&) {};

    void landOn(const StopIndexes& stops) {
        onFirstLanding = [stops](Reel& reel) { reel.placeOn(Stop::at(stops.at(reel.number - 1))); };
    }

    void spinStarted() override { landings_ = 0; }

    void reelLanded(Reel& reel) override {
        if (++landings_ <= REEL_COUNT) {
            onFirstLanding(reel);
        }
    }

    void evaluated(SpinResult& result, const Action& proceed) override {
        onEvaluated(result);
        proceed();
    }

private:
    std::size_t landings_ = 0;
};

/// A machine with one probe before its own features and one after them.
class ProbedMachineFixture : public MachineFixture {
protected:
    void openProbed(std::string_view name) {
        MachineDefinition definition = findMachine(name)->define();
        definition.features.insert(definition.features.begin(), probeInto(before));
        definition.features.push_back(probeInto(after));
        open(std::move(definition));
    }

    /// Plays a spin out at once, which is fast and opens no pop-up or bonus, and gives what it won.
    Credits quickSpin() {
        shell.profile.score.save(BALANCE);
        EXPECT_TRUE(game.tap("spin_btn"));
        const Credits staked = balance();
        machine->playOut();
        // Only a frame clears away the tweens that have ended.
        game.wait(FRAME_TIME);
        return balance() - staked;
    }

    /// The name of the picture that a reel's window draws on the pay line; empty for a gap.
    std::string drawnOnPayLine(int reel) {
        const double period = machine->child<ScrollWindow>("reelWindow", reel).period;
        const Clip& strip = machine->child("strip", reel);
        for (const auto& picture : strip.children()) {
            if (std::abs(std::remainder(strip.y + picture->y - PAY_LINE_Y, period)) < 1) {
                return picture->name;
            }
        }
        return "";
    }

    Line drawnLine() {
        const auto symbolOn = [this](int reel) {
            const std::string picture = drawnOnPayLine(reel);
            return picture.empty() ? BLANK : std::stoi(picture.substr(std::string_view("symbol").size()));
        };
        return {symbolOn(1), symbolOn(2), symbolOn(3)};
    }

    StopIndexes restingStops() {
        const Stops stops = machine->reels().stops();
        return {stops[0].stopIndex(), stops[1].stopIndex(), stops[2].stopIndex()};
    }

    Probe* before = nullptr;
    Probe* after = nullptr;

private:
    static FeatureFactory probeInto(Probe*& slot) {
        return [&slot](slotMachine& /*machine*/) {
            auto probe = std::make_unique<Probe>();
            slot = probe.get();
            return probe;
        };
    }
};

} // namespace quellory
