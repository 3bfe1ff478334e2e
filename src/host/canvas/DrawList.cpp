#include "host/canvas/DrawList.h"

#include "host/canvas/Occlusion.h"

namespace quellory {

void DrawList::addMasked(const MaskLayers& layers, const SDL_Rect& area, DrawList mask, DrawList content) {
    entries_.push_back({.masked = std::make_unique<Masked>(Masked{
                            .layers = &layers,
                            .area = area,
                            .mask = std::make_unique<DrawList>(std::move(mask)),
                            .content = std::make_unique<DrawList>(std::move(content)),
                        })});
}

void DrawList::prepare(const std::function<void(SDL_Texture& layer, DrawList& list)>& drawOn) {
    Occlusion occlusion(target_);
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->masked) {
            entry->masked->shows = occlusion.shows(entry->masked->area);
        } else {
            entry->pieces = occlusion.piecesOf(entry->quad, entry->clip);
        }
    }
    for (const Entry& entry : entries_) {
        if (const Masked* masked = entry.masked.get(); masked != nullptr && masked->shows) {
            drawOn(masked->layers->mask(), *masked->mask);
            drawOn(masked->layers->content(), *masked->content);
            masked->layers->applyMask(masked->area);
        }
    }
}

void DrawList::draw(const Blitter& blitter) const {
    for (const Entry& entry : entries_) {
        if (entry.masked) {
            if (entry.masked->shows) {
                entry.masked->layers->layOver(entry.masked->area);
            }
        } else if (!entry.pieces.empty()) {
            blitter.draw(entry.quad, entry.clip, entry.pieces);
        }
    }
}

} // namespace quellory
