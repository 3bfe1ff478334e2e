#include "bench/Launch.h"
#include "bench/Measures.h"
#include "bench/Monitor.h"
#include "bench/Report.h"
#include "bench/Visitor.h"

#include <iostream>

namespace quellory {
namespace {

struct TimedFrame {
    Milliseconds time;
    std::string doing;
};

/// A game in the window that is taken through all its screens, with something played on each. It notes
/// the time of every frame outside a change of screen.
class Tour {
public:
    Tour(const Window& window, const std::filesystem::path& folder)
        : game_({.dataDir = folder, .device = true}), monitor_(window, game_),
          visitor_(game_, [this](const Visitor::Frame& frame) { play(frame); }) {
        visitor_.spinDailyWheel();
        visitor_.collectDailyPrize();
    }

    /// Gives the frames since the last call, if they are `timed`.
    std::vector<TimedFrame> goRound(bool timed = true) {
        timed_ = timed;
        for (const MachineEntry& entry : machineUnlockTable()) {
            visitMachine(entry);
        }
        visitor_.openTable();
        visitor_.tap("dealBtn");
        visitor_.watch(3s);
        visitor_.leave();
        return std::exchange(frames_, {});
    }

private:
    void visitMachine(const MachineEntry& entry) {
        visitor_.openMachine(entry);
        if (visitor_.machine().cabinet().definition.bonusTrigger) {
            visitor_.spinToBonus();
        } else {
            visitor_.spinToWin();
        }
        visitor_.watch(2500ms);
        visitor_.leave();
    }

    void play(const Visitor::Frame& frame) {
        const bool wasChanging = std::exchange(changingScreen_, frame.changingScreen);
        if (!frame.changingScreen) {
            const Milliseconds shown = monitor_.playFrame();
            if (timed_) {
                frames_.push_back({frame.input + shown, frame.doing});
            }
        } else if (wasChanging && game_.find("splashScreenLoader") != nullptr) {
            monitor_.skipFrame();
        } else {
            monitor_.playFrame();
        }
    }

    std::vector<TimedFrame> frames_;
    bool timed_ = true;
    bool changingScreen_ = false;
    Harness game_;
    Monitor monitor_;
    Visitor visitor_;
};

std::vector<TimedFrame> measureMemory(Tour tour, double floorMegabytes) {
    constexpr double mostAboveFloor = 100;
    /// Fragments of the heap.
    constexpr double noiseMegabytes = 2;
    std::vector<TimedFrame> frames = tour.goRound();
    const double first = ownPeakMegabytes();
    print({"peak memory, one tour of 22 screens", "MB", first, floorMegabytes, "at most floor + 100 MB",
           first <= floorMegabytes + mostAboveFloor});
    // Without notes of its frames, which would take memory that the first tour did not.
    tour.goRound(false);
    const double second = ownPeakMegabytes();
    print({"peak memory, a second tour", "MB", second, floorMegabytes, "no more (2 MB of noise)",
           second <= first + noiseMegabytes});
    return frames;
}

} // namespace

void measureTours(const Window& window, const std::filesystem::path& folder, double floorMegabytes) {
    std::vector<TimedFrame> frames = measureMemory(Tour(window, folder / "first"), floorMegabytes);
    const TimedFrame longestOfOneRun = std::ranges::max(frames, {}, &TimedFrame::time);

    // A new game replays the tour exactly. A hitch of the game's own comes again; the machine's does not.
    const std::vector<TimedFrame> replayed = Tour(window, folder / "replay").goRound();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].time = std::min(frames[i].time, replayed.at(i).time);
    }
    const TimedFrame longest = std::ranges::max(frames, {}, &TimedFrame::time);
    print({"longest frame, each the better of two runs", "ms", longest.time.count(), std::nullopt, "at most 16.67 ms",
           longest.time <= FRAME_TIME});
    std::cout << "  on " << longest.doing << ", of " << frames.size() << " frames; in one run alone "
              << longestOfOneRun.time.count() << " ms, on " << longestOfOneRun.doing << '\n';
}

} // namespace quellory
