#include "host/canvas/DrawList.h"

#include "host/canvas/Occlusion.h"

namespace quellory {

void DrawList::draw(const Blitter& blitter) {
    Occlusion occlusion(target_);
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (!entry->drawing) {
            entry->pieces = occlusion.piecesOf(entry->quad, entry->clip);
        }
    }
    for (const Entry& entry : entries_) {
        if (entry.drawing) {
            entry.drawing();
        } else if (!entry.pieces.empty()) {
            blitter.draw(entry.quad, entry.clip, entry.pieces);
        }
    }
}

} // namespace quellory
