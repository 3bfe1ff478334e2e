#pragma once

#include "bench/Samples.h"
#include "harness/Harness.h"
#include "harness/RiggedReels.h"
#include "machines/MachineTable.h"

namespace quellory {

/// A player with every machine unlocked, who goes and wins to order. It
/// taps as anybody would, and throws if the game does not do what it expects.
class Visitor {
public:
    struct Frame {
        /// The screen is being changed: the first frame of the new one, or its splash.
        bool changingScreen;
        /// What the taps since the last frame took.
        Milliseconds input;
        std::string doing;
    };
    /// Must advance the game by one frame.
    using FramePlayer = std::function<void(const Frame&)>;

    /// Starts the game, which opens on the daily wheel.
    Visitor(Harness& game, FramePlayer playFrame);

    void tap(const std::string& path);
    void watch(Duration time);
    void watchUntilShowing(const std::string& path);

    void spinDailyWheel();
    void collectDailyPrize();
    void openMachine(const MachineEntry& entry);
    void openTable();
    void leave();

    /// Starts a spin that pays a few times the bet on all three reels.
    void spinToWin();
    /// Spins, waits out the intro and starts the wheel or the tile game.
    void spinToBonus();
    /// Nothing covers the spin button.
    bool canSpin();
    slotMachine& machine() const { return *machine_; }

private:
    void spinTo(const Stops& stops);
    Stops stopsThatGive(const std::function<bool(const Outcome&)>& wanted) const;
    void watchScreenChange();
    void playFrame(bool changingScreen);

    Harness& game_;
    FramePlayer playFrame_;
    Ref<slotMachine> machine_;
    std::string screen_ = "lobby";
    std::string lastTap_;
    Milliseconds input_{};
};

} // namespace quellory
