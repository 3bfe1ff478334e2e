#pragma once

#include "common/Screen.h"
#include "shell/ShellContext.h"

namespace quellory {

/// The two timed rewards. Doubled wins belong to the run and follow the player from machine to
/// machine; doubled experience belongs to the machine that asked and ends when it is left.
class Boosts {
public:
    explicit Boosts(const ShellContext& context) : main_(context.main), run_(context.run) {}

    /// The screen that shows the boosts from now on, if it is a machine.
    void setLastMachinePlayed(Screen& screen);

    /// Starts the minute, or starts it again.
    void startDoubleWin();
    /// Does nothing if the machine that asked has gone.
    void startLevelBoost();
    void remove2xTimer() { level2xTimer_.stop(); }

private:
    void countDoubleWin();
    void countLevelBoost();

    DisplayObject& main_;
    RunState& run_;
    Ref<MachineScreen> lastMachinePlayed_;
    std::chrono::seconds doubleTimeLeft_{};
    Timer doubleCountTimer_;
    std::chrono::seconds twoXTimeLeft_{};
    Timer level2xTimer_;
};

} // namespace quellory
