/*
 * Reads numbers back from text fields, wheels, tiles and reels on the display. Wheel segments and
 * medallions are found by position, through linesUp(), and lit tiles by their frame.
 */
#include "soak/Readings.h"

#include "engine/parts/Cabinet.h"
#include "platform/display/ScrollWindow.h"
#include "platform/display/TextField.h"

#include <cmath>

namespace quellory {
namespace {

constexpr int LIT_TILE_FRAME = 2;

/// Whether something that comes round every `period` stands at 0, give or take a unit.
bool linesUp(double offset, double period) {
    // The remainder is taken to the nearest multiple, so an offset just short of a full turn
    // counts too: 359.6 in 360 gives -0.4.
    return std::abs(std::remainder(offset, period)) < 1;
}

} // namespace

std::int64_t numberIn(std::string_view text) {
    std::int64_t number = 0;
    for (const char character : text) {
        if (character >= '0' && character <= '9') {
            number = number * 10 + (character - '0');
        }
    }
    return number;
}

std::int64_t numberAt(const DisplayObject& holder, std::string_view path) {
    return numberIn(holder.child<TextField>(path).text());
}

std::int64_t numberUnderPointer(const DisplayObject& holder) {
    const Clip& wheel = holder.child("prizeWheel.wheel");
    for (const auto& label : wheel.children()) {
        // A label turns with its wheel, so the two rotations add up: a label at 45 is under the
        // pointer when the wheel stands at 315.
        if (label->name == "wheelLabel" && linesUp(wheel.rotation + label->rotation, 360)) {
            return numberAt(*label, "prizeLabel");
        }
    }
    throw std::runtime_error("the wheel rests between two segments");
}

// The search has no upper end, so call this only when a tile is lit.
std::int64_t numberOnLitTile(const DisplayObject& board, const std::string& family) {
    for (int number = 1;; ++number) {
        if (const Clip& tile = board.child(family, number); tile.frame() == LIT_TILE_FRAME) {
            return numberAt(tile, "tileLabel");
        }
    }
}

std::int64_t medallionOnPayLine(const DisplayObject& machine) {
    if (const DisplayObject* reel = machine.find("multiplierReel")) {
        const Clip& strip = reel->child("strip4");
        for (const auto& medallion : strip.children()) {
            // The strip repeats every period, so a medallion may be whole periods away from the
            // pay line and still count as on it.
            if (linesUp(strip.y + medallion->y - PAY_LINE_Y, reel->child<ScrollWindow>("reelWindow4").period)) {
                return numberIn(medallion->name);
            }
        }
    }
    return 1;
}

} // namespace quellory
