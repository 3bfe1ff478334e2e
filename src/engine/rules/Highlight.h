#pragma once

#include "engine/rules/Symbols.h"
#include "platform/Time.h"

#include <optional>

namespace quellory {

/// Where a reel's winning symbol rests, which is the middle of the reel, and the x it grows towards.
struct PulsePosition {
    double rest;
    double big;
    double small;
};

using PulsePositions = std::array<PulsePosition, REEL_COUNT>;

inline constexpr PulsePositions STANDARD_PULSES{{{86.85, 66, 76}, {240.45, 240.45, 240.45}, {394.35, 414, 404}}};
inline constexpr PulsePositions SHIFTED_PULSES{{{86.35, 66, 76}, {240, 240, 240}, {393, 413, 413}}};

/// How winning symbols come alive. A win of more than the bet is big; the rest are small.
struct Highlight {
    static constexpr int UNTIL_NEXT_SPIN = -1;

    /// If given, the win clip blinks over the reel and takes this long to fade; if not, it pulses in the reel's place.
    std::optional<Duration> blinkFade;
    /// Pulses or blinks for each reel.
    int beeps = 7;
    double bigScale = 1.2;
    bool everyWinIsBig = false;
    /// The shade on the reels clears at every beep, or only at the very first.
    bool clearsShadeEachBeep = true;
    /// Without its symbol a win clip is only a glow, and the reel shows through.
    bool showsSymbol = true;
};

inline constexpr Highlight pulseHighlight{};

constexpr Highlight blinkHighlight(Duration fade) {
    return {.blinkFade = fade, .beeps = 12};
}

} // namespace quellory
