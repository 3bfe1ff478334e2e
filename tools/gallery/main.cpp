// Plays the game and photographs it. `quellory-gallery ALBUM FOLDER` fills FOLDER/ALBUM; without arguments it lists the
// albums.

#include "gallery/Scenes.h"

#include <iostream>
#include <map>

int main(int argc, char** argv) {
    using namespace quellory::gallery;
    // The map keeps its keys sorted, so the list comes out in alphabetical order. A key also names
    // the album's folder.
    const std::map<std::string, void (*)(Album&)> albums{
        {"lobby", lobbyScenes},       {"lobby-pop-ups", lobbyPopUps}, {"blackjack", blackjackScenes},
        {"machines", machinesAtRest}, {"wins", machinesOnAWin},       {"machine-pop-ups", machinePopUps},
        {"wheels", wheels},           {"tile-games", tileGames},      {"extremes", extremes},
        {"film-spin", filmSpin},      {"film-respin", filmRespin},    {"film-win", filmWin},
        {"film-nudge", filmNudge},    {"film-wheel", filmWheel},
    };
    if (argc == 1) {
        for (const auto& album : albums) {
            std::cout << album.first << '\n';
        }
        return 0;
    }
    const std::string name = argv[1];
    // Checked before an Album exists, because its constructor empties the folder: a mistyped name
    // deletes nothing.
    if (argc != 3 || !albums.contains(name)) {
        std::cerr << "usage: quellory-gallery [ALBUM FOLDER]\n";
        return 2;
    }
    try {
        Album album(std::filesystem::path(argv[2]) / name);
        // A step that fails throws out of the scene and ends the program with 1, as against 2 for
        // wrong usage. Pictures taken up to then stay in the folder.
        albums.at(name)(album);
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 1;
    }
}
