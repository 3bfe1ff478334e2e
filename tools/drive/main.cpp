/*
 * Collects the command-line options into Harness options, then plays one game for as long as
 * standard input lasts. Each line read goes to answerTo with that same game, so later commands act
 * on what earlier ones left behind.
 */
#include "drive/Arguments.h"
#include "drive/Commands.h"
#include "host/CommandLine.h"

#include <iostream>

using namespace quellory;

namespace {

std::uint64_t seedFrom(const std::string& text) {
    return numberFrom<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max());
}

Date dateFrom(const std::string& text) {
    // The bounds are 3000 years in Date's own ticks, either side of its epoch, so a negative
    // number names an earlier moment.
    constexpr Date::duration farthest = std::chrono::years(3000);
    return Date(Date::duration(numberFrom(text, -farthest.count(), farthest.count())));
}

} // namespace

int main(int count, char** arguments) {
    Harness::Options options;
    const CommandLine commandLine(
        "quellory-drive",
        "Plays Quellory without a window: a command a line on standard input, a line of JSON in answer.",
        {{"--data-dir", "DIR", "keep the profile here; without it nothing is saved",
          [&](auto& dir) { options.dataDir = dir; }},
         {"--seed", "N", "seed the random source", [&](auto& seed) { options.seed = seedFrom(seed); }},
         {"--now", "UNIX_MS", "start the wall clock here", [&](auto& now) { options.now = dateFrom(now); }},
         {"--device", "", "behave as on a phone", [&](auto&) { options.device = true; }},
         {"--score-server", "URL", "use this score server", [&](auto& url) { options.scoreServer = url; }},
         {"--geo-server", "URL", "use this geolocation service", [&](auto& url) { options.geoServer = url; }}});

    return commandLine.run({arguments + 1, arguments + count}, [&] {
        Harness game(options);
        for (std::string line; std::getline(std::cin, line);) {
            // endl flushes each answer, so a program that waits for it before sending its next
            // command does not hang.
            std::cout << answerTo(line, game) << std::endl;
        }
    });
}
