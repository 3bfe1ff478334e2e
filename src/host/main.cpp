/*
 * Reads the options into an optional profile folder and a device flag, then runs the game with
 * them; the option handlers write to both locals by reference, so these are declared before the
 * command line.
 */
#include "host/CommandLine.h"
#include "host/window/WindowedGame.h"

using namespace quellory;

int main(int count, char** arguments) {
    std::optional<std::filesystem::path> dataFolder;
    bool device = false;
    const CommandLine commandLine(
        "quellory", "Slot machines and blackjack, for play credits.",
        {{"--data-dir", "DIR", "keep the profile here instead of in your data folder",
          [&](auto& dir) { dataFolder = dir; }},
         {"--device", "", "behave as on a phone; Escape is the Back key", [&](auto&) { device = true; }}});

    return commandLine.run({arguments + 1, arguments + count}, [&] { WindowedGame(dataFolder, device).run(); });
}
