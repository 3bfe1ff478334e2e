#pragma once

#include "platform/display/ScrollWindow.h"
#include "support/MachineFixture.h"

#include <cmath>

namespace quellory {

using Names = std::vector<std::string>;

/// The plain cabinet, `game1`, already open at the lowest bet, with some of its lines by name.
class EngineFixture : public MachineFixture {
protected:
    static constexpr StopIndexes NO_WIN{1, 2, 3};
    static constexpr StopIndexes PAYS_50{1, 3, 4};
    static constexpr StopIndexes PAYS_150{0, 1, 4};
    static constexpr StopIndexes PAYS_900{0, 1, 1};
    static constexpr Duration RESPIN_TIME = 3500ms;
    static constexpr Duration COIN_TIME = 1s;

    EngineFixture() { open("game1"); }

    void tap(std::string_view path, int times = 1) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(game.tap(path)) << path;
        }
    }

    /// Taps a pop-up's button and gives what that brings into the balance.
    Credits collect(std::string_view path) {
        const Credits before = balance();
        tap(path);
        waitForRest();
        return balance() - before;
    }

    Names sounds() { return game.events("sound"); }

    /// Which of the buttons that a spin locks would act on a tap.
    Names liveButtons() {
        Names live{"spin_btn", "betPlus", "betMinus", "betMax_btn", "lobbyBtn"};
        std::erase_if(live, [this](const std::string& name) { return !game.get(name).handlesTaps(); });
        return live;
    }

    /// The open pop-ups, from the bottom to the top.
    Names popUps() const {
        static const Names all{"levelUpMsg",   "miniGame",     "congratsPageMc", "tournyWon",
                               "level2xPopUp", "cardMiniGame", "outOfCredits"};
        Names open;
        for (const auto& child : machine->children()) {
            if (std::ranges::count(all, child->name) > 0) {
                open.push_back(child->name);
            }
        }
        return open;
    }

    /// The picture that a reel's window draws with its middle on the pay line, or null in a gap.
    const DisplayObject* onPayLine(int reel) const {
        const double period = machine->child<ScrollWindow>("reelWindow", reel).period;
        for (const auto& picture : machine->child("strip", reel).children()) {
            if (std::abs(std::remainder(picture->toStage().ty - PAY_LINE_Y, period)) < 0.01) {
                return picture.get();
            }
        }
        return nullptr;
    }

    std::string nameOnPayLine(int reel) const { return onPayLine(reel) != nullptr ? onPayLine(reel)->name : "gap"; }

    /// Makes the next spin at the lowest bet complete this level.
    void openOnePointShortOf(int nextLevel) {
        shell.profile.levelNumber.save(nextLevel - 1);
        shell.profile.diamond.save(pointsRequired(nextLevel - 1) - 1);
        open("game1");
    }
};

} // namespace quellory
