#pragma once

#include "engine/MachineDefinition.h"

namespace quellory {

/// For a multiplier symbol on reel 3: it lands with the big stop sound, except straight after a pair
/// or a wild on reels 1 and 2 that was not enough for the re-spin.
inline ThirdStopSoundRule multiplierStopSound(SymbolId multiplier, SymbolId wild) {
    return [=](const Line& line, bool afterRespin) -> std::optional<StopSound> {
        if (line[2] != multiplier) {
            return std::nullopt;
        }
        const bool bothWhole = line[0] != BLANK && line[1] != BLANK;
        const bool pairOrWild = bothWhole && (line[0] == line[1] || line[0] == wild || line[1] == wild);
        return pairOrWild && !afterRespin ? StopSound::plain : StopSound::big;
    };
}

} // namespace quellory
