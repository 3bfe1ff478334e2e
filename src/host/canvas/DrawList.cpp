#include "host/canvas/DrawList.h"

#include "host/canvas/AlphaMask.h"
#include "host/canvas/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace quellory {
namespace {

/// How many entries a quad may be brought past. It bounds the time it takes to look.
constexpr std::size_t MOST_PASSED = 48;

/// The whole pixels that hold any of `rect`.
SDL_Rect around(const Rect& rect) {
    const int left = static_cast<int>(std::floor(rect.x));
    const int top = static_cast<int>(std::floor(rect.y));
    return {left, top, static_cast<int>(std::ceil(rect.right())) - left,
            static_cast<int>(std::ceil(rect.bottom())) - top};
}

SDL_Rect boundsOf(const Quad& quad, const std::vector<SDL_Rect>& pieces) {
    const Rect& part = quad.part;
    const Rect reach = quad.matrix.map(part);
    SDL_Rect covered{};
    for (const SDL_Rect& piece : pieces) {
        SDL_UnionRect(&covered, &piece, &covered);
    }
    const SDL_Rect outline = around(reach);
    SDL_Rect bounds{};
    SDL_IntersectRect(&outline, &covered, &bounds);
    return bounds;
}

/// Added light saturates, and a veil over it darkens what is left: no colour there is then brighter than
/// the veil lets through. When the veil is folded into the light, a ceiling quad brings that bound back.
/// Its colour is what it takes off white: `RAISING` adds it, saturating, and `LOWERING` takes it away.
const SDL_BlendMode RAISING =
    blending(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);
const SDL_BlendMode LOWERING =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT,
                               SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT);

/// What the quad covers of the target within `clip`, to the nearest pixel.
SDL_Rect reachOf(const Quad& quad, const SDL_Rect& clip) {
    SDL_Rect reach = snapped(quad.matrix.map(quad.part));
    SDL_IntersectRect(&reach, &clip, &reach);
    return reach;
}

/// Every pixel of the target that the quad touches within `clip`, if only in part.
SDL_Rect touchedBy(const Quad& quad, const SDL_Rect& clip) {
    SDL_Rect touched = around(quad.matrix.map(quad.part));
    SDL_IntersectRect(&touched, &clip, &touched);
    return touched;
}

bool encloses(const SDL_Rect& outer, const SDL_Rect& inner) {
    return SDL_RectEmpty(&inner) == SDL_TRUE ||
           (inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
            inner.y + inner.h <= outer.y + outer.h);
}

bool isVeil(const Quad& quad) {
    return quad.texture == nullptr && quad.blend == SDL_BLENDMODE_BLEND && quad.colour == Colour{} && quad.alpha < 1;
}

bool isCeiling(const Quad& quad) {
    return quad.blend == RAISING || quad.blend == LOWERING;
}

/// Whether the quad leaves a sum of its colours and those beneath, each by a factor that no colour
/// changes, so that darkening both darkens the sum. Added light does so until it saturates.
bool blendsLinearly(const Quad& quad) {
    return laysOver(quad.blend) || quad.blend == SDL_BLENDMODE_ADD || isCeiling(quad);
}

bool drawnAlike(const Quad& one, const Quad& other) {
    return one.texture == other.texture && one.blend == other.blend;
}

} // namespace

void DrawList::add(const Quad& quad) {
    const bool blends = quad.blend == SDL_BLENDMODE_BLEND || quad.blend == SDL_BLENDMODE_ADD;
    if (!blends || quad.opacity() > 0) {
        entries_.push_back({.quad = quad, .clip = clip});
    }
}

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
        const SDL_Rect reach = reachOf(entry.quad, entry.clip);
        if (std::ranges::any_of(
                covered, [&](const SDL_Rect& other) { return SDL_HasIntersection(&reach, &other) == SDL_TRUE; })) {
            return false;
        }
        covered.push_back(reach);
    }
    return true;
}

SDL_Rect DrawList::Entry::touched() const {
    return masked ? masked->area : touchedBy(quad, clip);
}

bool DrawList::foldsVeils(SDL_Renderer& renderer) {
    return SDL_SetRenderDrawBlendMode(&renderer, RAISING) == 0 && SDL_SetRenderDrawBlendMode(&renderer, LOWERING) == 0;
}

void DrawList::foldVeils() {
    // Around what the entries so far draw, and whether a veil over it could darken them all.
    SDL_Rect drawn{};
    bool darkens = true;
    for (std::size_t at = 0; at < entries_.size();) {
        const Entry& entry = entries_[at];
        if (darkens && !entry.masked && isVeil(entry.quad) && encloses(reachOf(entry.quad, entry.clip), drawn)) {
            // As much as the renderer would blend.
            const double dark = entry.quad.opacity() / double{SDL_ALPHA_OPAQUE};
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
            at = darkenFirst(at, dark);
            continue;
        }
        darkens = darkens && (entry.masked ? entry.masked->layers == nullptr : blendsLinearly(entry.quad));
        if (const SDL_Rect touched = entry.touched(); SDL_RectEmpty(&touched) == SDL_FALSE) {
            SDL_UnionRect(&drawn, &touched, &drawn);
        }
        ++at;
    }
}

std::size_t DrawList::darkenFirst(std::size_t count, double dark) {
    const auto addsLight = [](const Entry& entry) {
        const auto adds = [](const Entry& each) { return each.quad.blend == SDL_BLENDMODE_ADD; };
        return entry.masked ? std::ranges::any_of(entry.masked->content->entries_, adds) : adds(entry);
    };
    const auto darken = [dark](Quad& quad) {
        // A ceiling's colour is what it takes off white, and what it leaves darkens as the rest.
        quad.colour = quad.colour.towards(isCeiling(quad) ? Colour::hex(0xFFFFFF) : Colour{}, dark);
    };
    std::vector<Entry> darkened;
    darkened.reserve(entries_.size());
    for (std::size_t at = 0; at < count; ++at) {
        Entry& entry = entries_[at];
        const bool bounded = at + 1 < count && entries_[at + 1].quad.blend == RAISING;
        const SDL_Rect touched = entry.touched();
        const bool needsCeiling = addsLight(entry) && !bounded && SDL_RectEmpty(&touched) == SDL_FALSE;
        if (entry.masked) {
            // A soft mask through the target's alpha takes its colours from the content alone.
            for (Entry& each : entry.masked->content->entries_) {
                darken(each.quad);
            }
        } else {
            darken(entry.quad);
        }
        darkened.push_back(std::move(entry));
        if (needsCeiling) {
            // One that takes nothing off, as if it had been there before this veil too.
            for (const SDL_BlendMode blend : {RAISING, LOWERING}) {
                Quad ceiling{.part = toRect(touched), .blend = blend};
                darken(ceiling);
                darkened.push_back({.quad = ceiling, .clip = touched});
            }
        }
    }
    const std::size_t end = darkened.size();
    std::move(entries_.begin() + static_cast<std::ptrdiff_t>(count), entries_.end(), std::back_inserter(darkened));
    entries_ = std::move(darkened);
    return end;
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

void DrawList::draw(Blitter& blitter) const {
    for (const Entry& entry : entries_) {
        if (const Masked* masked = entry.masked.get()) {
            if (masked->shows && masked->layers != nullptr) {
                blitter.flush();
                masked->layers->layOver(masked->area);
            } else if (masked->shows) {
                AlphaMask::draw(blitter, masked->area, *masked->mask->strokes(), *masked->content->strokes());
            }
        } else if (!entry.pieces.empty()) {
            blitter.draw(entry.quad, entry.clip, entry.pieces);
        }
    }
    blitter.flush();
}

} // namespace quellory
