#include "host/canvas/DrawList.h"

#include "host/canvas/AlphaMask.h"
#include "host/canvas/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quellory {
namespace {

/// How many entries a quad may be brought past. It bounds the time it takes to look.
constexpr std::size_t MOST_PASSED = 48;

SDL_Rect boundsOf(const Quad& quad, const std::vector<SDL_Rect>& pieces) {
    const Rect& part = quad.part;
    const Rect reach = quad.matrix.map(part);
    SDL_Rect covered{};
    for (const SDL_Rect& piece : pieces) {
        SDL_UnionRect(&covered, &piece, &covered);
    }
    const SDL_Rect outline{static_cast<int>(std::floor(reach.x)), static_cast<int>(std::floor(reach.y)),
                           static_cast<int>(std::ceil(reach.right())) - static_cast<int>(std::floor(reach.x)),
                           static_cast<int>(std::ceil(reach.bottom())) - static_cast<int>(std::floor(reach.y))};
    SDL_Rect bounds{};
    SDL_IntersectRect(&outline, &covered, &bounds);
    return bounds;
}

bool drawnAlike(const Quad& one, const Quad& other) {
    return one.texture == other.texture && one.blend == other.blend;
}

} // namespace

void DrawList::addMasked(MaskLayers& layers, const SDL_Rect& area, DrawList mask, DrawList content) {
    entries_.push_back({.masked = std::make_unique<Masked>(Masked{
                            .layers = &layers,
                            .area = area,
                            .mask = std::make_unique<DrawList>(std::move(mask)),
                            .content = std::make_unique<DrawList>(std::move(content)),
                        })});
}

void DrawList::addMaskedByAlpha(const SDL_Rect& area, DrawList mask, DrawList content) {
    entries_.push_back({.masked = std::make_unique<Masked>(Masked{
                            .area = area,
                            .mask = std::make_unique<DrawList>(std::move(mask)),
                            .content = std::make_unique<DrawList>(std::move(content)),
                        })});
}

bool DrawList::masksByAlpha() const {
    return std::ranges::all_of(entries_,
                               [](const Entry& entry) { return !entry.masked && AlphaMask::masks(entry.quad); });
}

bool DrawList::showsByAlpha() const {
    std::vector<SDL_Rect> covered;
    for (const Entry& entry : entries_) {
        if (entry.masked || !AlphaMask::shows(entry.quad)) {
            return false;
        }
        SDL_Rect reach = snapped(entry.quad.matrix.map(entry.quad.part));
        SDL_IntersectRect(&reach, &entry.clip, &reach);
        if (std::ranges::any_of(
                covered, [&](const SDL_Rect& other) { return SDL_HasIntersection(&reach, &other) == SDL_TRUE; })) {
            return false;
        }
        covered.push_back(reach);
    }
    return true;
}

void DrawList::prepare(const std::function<void(SDL_Texture& layer, DrawList& list)>& drawOn) {
    Occlusion occlusion(target_);
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->masked) {
            entry->masked->shows = occlusion.shows(entry->masked->area);
        } else {
            entry->pieces = occlusion.piecesOf(entry->quad, entry->clip);
            entry->bounds = boundsOf(entry->quad, entry->pieces);
        }
    }
    gatherBatches();
    for (const Entry& entry : entries_) {
        if (const Masked* masked = entry.masked.get();
            masked != nullptr && masked->layers != nullptr && masked->shows) {
            masked->layers->paint(
                masked->area, masked->mask->strokes(), [&](SDL_Texture& layer) { drawOn(layer, *masked->mask); },
                masked->content->strokes(), [&](SDL_Texture& layer) { drawOn(layer, *masked->content); });
        }
    }
}

/// Drops what does not show, and brings each quad forward to follow the last one drawn alike, where
/// it lies under nothing that it would be brought past. The renderer draws such a run in one call,
/// and the picture is the same.
void DrawList::gatherBatches() {
    std::erase_if(entries_,
                  [](const Entry& entry) { return entry.masked ? !entry.masked->shows : entry.pieces.empty(); });
    const std::size_t end = entries_.size();
    // The entries not yet placed, in their order: each one's follower, and the first.
    std::vector<std::size_t> follower(end);
    std::iota(follower.begin(), follower.end(), std::size_t{1});
    std::size_t waiting = 0;
    std::vector<Entry> ordered;
    ordered.reserve(end);
    std::vector<SDL_Rect> passed;
    while (waiting < end) {
        const std::size_t first = waiting;
        waiting = follower[first];
        const bool leads = !entries_[first].masked;
        const Quad leader = entries_[first].quad;
        ordered.push_back(std::move(entries_[first]));
        passed.clear();
        std::size_t* link = &waiting;
        while (leads && *link < end && passed.size() < MOST_PASSED) {
            Entry& entry = entries_[*link];
            const SDL_Rect& bounds = entry.masked ? entry.masked->area : entry.bounds;
            const bool joins = !entry.masked && drawnAlike(entry.quad, leader) &&
                               std::ranges::none_of(passed, [&](const SDL_Rect& other) {
                                   return SDL_HasIntersection(&bounds, &other) == SDL_TRUE;
                               });
            if (joins) {
                ordered.push_back(std::move(entry));
                *link = follower[*link];
            } else {
                passed.push_back(bounds);
                link = &follower[*link];
            }
        }
    }
    entries_ = std::move(ordered);
}

std::optional<Strokes> DrawList::strokes() const {
    Strokes strokes;
    strokes.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        if (entry.masked) {
            return std::nullopt;
        }
        strokes.push_back({entry.quad, entry.clip});
    }
    return strokes;
}

void DrawList::draw(const Blitter& blitter) const {
    for (const Entry& entry : entries_) {
        if (const Masked* masked = entry.masked.get()) {
            if (masked->shows && masked->layers != nullptr) {
                masked->layers->layOver(masked->area);
            } else if (masked->shows) {
                AlphaMask::draw(blitter, masked->area, *masked->mask->strokes(), *masked->content->strokes());
            }
        } else if (!entry.pieces.empty()) {
            blitter.draw(entry.quad, entry.clip, entry.pieces);
        }
    }
}

} // namespace quellory
