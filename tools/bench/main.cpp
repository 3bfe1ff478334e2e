/*
 * Reads the options, then runs the measurements in a fixed order, each printing its own lines of
 * the table. The order matters: programs are launched before this one opens its window, and the
 * tours come before anything else that draws there. The settings for SDL go through the
 * environment and must be in place before the window is made. The conditions of the run are
 * printed last.
 */
#include "bench/Measures.h"
#include "bench/Report.h"
#include "host/CommandLine.h"

#include <cstdlib>
#include <iostream>
#include <thread>

using namespace quellory;

namespace {

struct Options {
    std::filesystem::path folder;
    std::optional<std::filesystem::path> shots;
    bool tours = true;
};

void printConditions(const Window& window) {
    SDL_RendererInfo renderer{};
    SDL_GetRendererInfo(&window.renderer(), &renderer);
    // Stays 0 if the system cannot tell its load.
    double load = 0;
    getloadavg(&load, 1);
    std::cout << "\nRenderer " << renderer.name << ", " << window.viewport().w << " x " << window.viewport().h
              << " pixels; load " << load << " on " << std::thread::hardware_concurrency() << " cores.\n";
}

void measureAll(const Options& options) {
    // The folder is empty unless --data-dir was given, and every measurement needs one.
    if (options.folder.empty()) {
        throw std::invalid_argument("--data-dir is needed");
    }
    // Waiting for the display would make every frame equally long.
    setenv(SDL_HINT_RENDER_VSYNC, "0", 1);
    printHeading();
    // Also gives the floor's memory, against which the tours are judged.
    const double floorMegabytes = measureStart(options.folder / "start");

    // Sounds are read and mixed as ever, with or without speakers, but not heard.
    setenv(SDL_HINT_AUDIODRIVER, "dummy", 1);
    const Window window;
    if (options.tours) {
        measureTours(window, options.folder / "tours", floorMegabytes);
    }
    // Each measurement has a subfolder of its own, so that none starts from a profile that another
    // has left.
    measureFrames(window, options.folder / "frames", options.shots);
    measureFlushes(options.folder / "flushes");
    measureHeadlessPlay(options.folder / "headless");
    printConditions(window);
}

} // namespace

int main(int count, char** arguments) {
    Options options;
    // The callbacks write into `options` by reference, so it must be declared before the command
    // line that holds them.
    const CommandLine commandLine(
        "quellory-bench", "Measures the game's speed and memory against a bare program in the same window.",
        {{"--data-dir", "DIR", "an empty folder for the profiles", [&](auto& dir) { options.folder = dir; }},
         {"--shots", "DIR", "save a picture of each timed scene here", [&](auto& dir) { options.shots = dir; }},
         {"--no-tours", "", "leave out memory and the longest frame, which take minutes",
          [&](auto&) { options.tours = false; }}});

    return commandLine.run({arguments + 1, arguments + count}, [&] { measureAll(options); });
}
