#pragma once

#include "gallery/Album.h"

namespace quellory::gallery {

// Each of these fills one album.

void lobbyScenes(Album& album);
void lobbyPopUps(Album& album);
void blackjackScenes(Album& album);

void machinesAtRest(Album& album);
/// Late enough for the pay chart to show its second page.
void machinesOnAWin(Album& album);
void machinePopUps(Album& album);
void wheels(Album& album);
void tileGames(Album& album);
/// The longest numbers, with the banner and both boosts on.
void extremes(Album& album);

void filmSpin(Album& album);
void filmRespin(Album& album);
void filmWin(Album& album);
void filmNudge(Album& album);
void filmWheel(Album& album);

} // namespace quellory::gallery
