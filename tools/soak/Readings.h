#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>

// What a player reads off the screen. All of it comes from the display list.

namespace quellory {

/// The digits of a text as one number: 1284500 for "1,284,500", 25 for "25x", 0 for "JACKPOT".
std::int64_t numberIn(std::string_view text);

/// The same for the text field at `path` below `holder`.
std::int64_t numberAt(const DisplayObject& holder, std::string_view path);

/// The number on the segment that rests under the pointer of the prize wheel in `holder`.
std::int64_t numberUnderPointer(const DisplayObject& holder);

/// The multiplier on the lit tile of a board whose tiles are `family` followed by 1, 2, 3 and so on.
std::int64_t numberOnLitTile(const DisplayObject& board, const std::string& family);

/// The medallion on the pay line of a machine's fourth reel; 1 for a gap, or without such a reel.
std::int64_t medallionOnPayLine(const DisplayObject& machine);

} // namespace quellory
