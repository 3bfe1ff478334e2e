/*
 * Two measures that need no window: how long a small payment into the profile takes, and how many
 * times faster than real time the game can be played. The second plays through the machines of the
 * unlock table with a visitor, adding up game time frame by frame, and divides that by the time on
 * the clock.
 */
#include "bench/Measures.h"
#include "bench/Report.h"
#include "bench/Visitor.h"

namespace quellory {

void measureFlushes(const std::filesystem::path& folder) {
    constexpr int flushes = 20'000;
    // A hundredth of a frame; the 167 us in the report corresponds to a frame of about 16.7 ms.
    constexpr Milliseconds longest = Milliseconds(FRAME_TIME) / 100;
    Harness game({.dataDir = folder});
    game.start();
    Samples times;
    for (int i = 0; i < flushes; ++i) {
        times.add(timeOf([&] { game.profile().pay(1); }));
    }
    // Of the 20,000 payments, about 200 may be slower than this without failing the measure.
    const std::chrono::duration<double, std::micro> slow = Milliseconds(times.percentile(99));
    print({"a flush, 99th percentile", "us", slow.count(), std::nullopt, "at most 167 us", slow <= longest});
}

void measureHeadlessPlay(const std::filesystem::path& folder) {
    constexpr int winsOnAMachine = 10;
    constexpr double leastSpeed = 1000;
    Harness game({.dataDir = folder, .device = true});
    Duration played{};
    const Milliseconds time = timeOf([&] {
        Visitor visitor(game, [&](const Visitor::Frame&) {
            game.wait(FRAME_TIME);
            played += FRAME_TIME;
        });
        visitor.spinDailyWheel();
        visitor.collectDailyPrize();
        for (const MachineEntry& entry : machineUnlockTable()) {
            visitor.openMachine(entry);
            // A machine on which the visitor can no longer spin is left early, with fewer wins.
            for (int i = 0; i < winsOnAMachine && visitor.canSpin(); ++i) {
                visitor.spinToWin();
                // Plays the rest of the win out, so that the next spin or the way out begins with
                // the machine at rest.
                while (!visitor.machine().atRest()) {
                    visitor.watch(FRAME_TIME);
                }
            }
            visitor.leave();
        }
    });
    // At 1000 x, an hour of play takes 3.6 seconds.
    print({"headless play", "x", played / time, std::nullopt, "at least 1000 x", played / time >= leastSpeed});
}

} // namespace quellory
