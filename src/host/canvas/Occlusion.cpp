#include "host/canvas/Occlusion.h"

#include "host/canvas/Blitter.h"

#include <algorithm>

namespace quellory {
namespace {

/// The side of a cell, in pixels. Smaller ones would save fewer pixels than their triangles cost.
constexpr int CELL = 16;

int cellsIn(int pixels) {
    return (pixels + CELL - 1) / CELL;
}

bool encloses(const Rect& outer, const Rect& inner) {
    constexpr double tolerance = 1e-3;
    return inner.x > outer.x - tolerance && inner.y > outer.y - tolerance &&
           inner.right() < outer.right() + tolerance && inner.bottom() < outer.bottom() + tolerance;
}

/// Tells what one quad does to each cell.
class CellReader {
public:
    CellReader(const Quad& quad, const SDL_Rect& clip)
        : quad_(quad), clip_(toRect(clip)), toTexture_(quad.matrix.inverted()),
          firstCell_(toTexture_.map(Rect{0, 0, CELL, CELL})),
          canHide_(quad.alpha >= 1 && quad.blend != SDL_BLENDMODE_ADD) {}

    Coverage::Kind at(int column, int row) const {
        const Rect cell = toRect({column * CELL, row * CELL, CELL, CELL});
        Rect source = firstCell_;
        source.x += toTexture_.a * cell.x + toTexture_.c * cell.y;
        source.y += toTexture_.b * cell.x + toTexture_.d * cell.y;
        const Coverage::Kind kind = quad_.coverage != nullptr ? quad_.coverage->of(source) : Coverage::Kind::solid;
        if (kind == Coverage::Kind::solid && !(canHide_ && encloses(quad_.part, source) && encloses(clip_, cell))) {
            return Coverage::Kind::mixed;
        }
        return kind;
    }

private:
    const Quad& quad_;
    Rect clip_;
    Matrix toTexture_;
    Rect firstCell_;
    bool canHide_;
};

/// Lengthens the piece that ends right above the run, if there is one as wide.
void addRun(std::vector<SDL_Rect>& pieces, const SDL_Rect& run) {
    const auto above = std::find_if(pieces.rbegin(), pieces.rend(), [&](const SDL_Rect& piece) {
        return piece.x == run.x && piece.w == run.w && piece.y + piece.h == run.y;
    });
    if (above == pieces.rend()) {
        pieces.push_back(run);
    } else {
        above->h += run.h;
    }
}

} // namespace

Occlusion::Occlusion(const SDL_Rect& target)
    : columns_(cellsIn(target.x + target.w)),
      hidden_(static_cast<std::size_t>(columns_) * cellsIn(target.y + target.h)) {}

bool Occlusion::shows(const SDL_Rect& area) const {
    const int rows = static_cast<int>(hidden_.size()) / columns_;
    const int endColumn = std::min(cellsIn(area.x + area.w), columns_);
    const int endRow = std::min(cellsIn(area.y + area.h), rows);
    for (int row = std::max(area.y / CELL, 0); row < endRow; ++row) {
        for (int column = std::max(area.x / CELL, 0); column < endColumn; ++column) {
            if (!hidden_[row * columns_ + column]) {
                return true;
            }
        }
    }
    return false;
}

std::vector<SDL_Rect> Occlusion::piecesOf(const Quad& quad, const SDL_Rect& clip) {
    const SDL_Rect area = snapped(quad.matrix.map(quad.part).intersected(toRect(clip)));
    std::vector<SDL_Rect> pieces;
    if (SDL_RectEmpty(&area) == SDL_TRUE) {
        return pieces;
    }
    const CellReader reader(quad, clip);
    const auto take = [&](int column, int row) {
        auto hidden = hidden_[row * columns_ + column];
        const Coverage::Kind kind = hidden ? Coverage::Kind::clear : reader.at(column, row);
        if (kind == Coverage::Kind::solid) {
            hidden = true;
        }
        return kind != Coverage::Kind::clear;
    };
    const int endColumn = cellsIn(area.x + area.w);
    for (int row = area.y / CELL; row < cellsIn(area.y + area.h); ++row) {
        for (int column = area.x / CELL; column < endColumn; ++column) {
            const int first = column;
            while (column < endColumn && take(column, row)) {
                ++column;
            }
            if (SDL_Rect run{first * CELL, row * CELL, (column - first) * CELL, CELL};
                SDL_IntersectRect(&run, &clip, &run) == SDL_TRUE) {
                addRun(pieces, run);
            }
        }
    }
    return pieces;
}

} // namespace quellory
