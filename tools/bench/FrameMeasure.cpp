/*
 * Times the game's frames in a real window, scene by scene, against those of a bare floor drawn in
 * the same window. A visitor plays the game from one scene to the next with frames that are
 * skipped by the monitor, and the measured frames are played in between. The scenes depend on
 * their order, since each starts from the state that the steps before it have left.
 */
#include "bench/Measures.h"
#include "bench/Monitor.h"
#include "bench/Report.h"
#include "bench/Visitor.h"
#include "bench/floor/Floor.h"

namespace quellory {

void measureFrames(const Window& window, const std::filesystem::path& folder,
                   const std::optional<std::filesystem::path>& shots) {
    Harness game({.dataDir = folder, .device = true});
    Monitor monitor(window, game);
    const Floor floor(window);
    Visitor visitor(game, [&](const Visitor::Frame&) { monitor.skipFrame(); });

    // Game and floor take turns, so that whatever else the machine does slows both alike.
    const auto measure = [&](const std::string& scene, Duration length) {
        constexpr double mostFloors = 2.5;
        Samples frames;
        Samples bare;
        // Counts down in game time, so slow drawing makes a scene take longer but does not change
        // its number of frames.
        for (; length > Duration::zero(); length -= FRAME_TIME) {
            frames.add(monitor.playFrame());
            bare.add(timeOfFrame(window, [&] { floor.draw(); }));
        }
        // Medians keep a few stray slow frames from deciding the result. A floor of 2 ms allows
        // the game 5 ms.
        print({"frame: " + scene, "ms", frames.median(), bare.median(), "at most 2.5 x",
               frames.median() <= mostFloors * bare.median()});
        // Saved after the loop, so that writing the picture is not part of any sample.
        if (shots) {
            monitor.savePng(*shots / (scene + ".png"));
        }
    };

    visitor.spinDailyWheel();
    measure("daily wheel", 3s);
    visitor.collectDailyPrize();
    measure("lobby", 4s);

    visitor.openMachine(*findMachine("game18"));
    visitor.spinToWin();
    measure("mid-spin", 1s);
    // The glow has to be showing first, or the frames before it would count as part of the win.
    visitor.watchUntilShowing("animation1.winGlow");
    measure("win", 2s);
    visitor.watch(10s);

    visitor.spinToBonus();
    measure("bonus wheel", 3s);
    visitor.watchUntilShowing("multiplierText");
    measure("bonus wheel's prize", 2s);
    visitor.leave();

    visitor.openMachine(*findMachine("game22"));
    visitor.spinToBonus();
    measure("tile game", 2s);
}

} // namespace quellory
