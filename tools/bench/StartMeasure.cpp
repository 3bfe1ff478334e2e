/*
 * Launches the bare program and the game by turns, 15 times each, and compares their median times
 * to the first frame.
 */
#include "bench/Launch.h"
#include "bench/Measures.h"
#include "bench/Report.h"

namespace quellory {

double measureStart(const std::filesystem::path& folder) {
    constexpr int launches = 15;
    constexpr double mostFloors = 1.5;
    Samples game;
    Samples floor;
    Samples floorMegabytes;
    for (int i = 0; i < launches; ++i) {
        const Launch bare = launch({"quellory-floor"});
        floor.add(bare.time);
        floorMegabytes.add(bare.peakMegabytes);
        game.add(launch({"quellory", "--data-dir", folder}).time);
    }
    // Reaching the limit exactly still meets it: over a floor of 40 ms, the game may take 60.
    print({"start to first frame", "ms", game.median(), floor.median(), "at most 1.5 x",
           game.median() <= mostFloors * floor.median()});
    return floorMegabytes.median();
}

} // namespace quellory
