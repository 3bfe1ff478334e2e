/*
 * Works out which parts of each quad show, on a grid of cells of 32 by 32 pixels that remembers
 * what is already hidden. Quads must come front to back, as `DrawList::prepare` hands them over:
 * `piecesOf` returns the cells where a quad shows and marks those it fills solidly, which later
 * quads then skip. `CellReader` judges a single cell from the quad's coverage, part, clip and
 * blending. `shows` asks the same grid without marking anything.
 */
#include "host/canvas/Occlusion.h"

#include "host/canvas/Blitter.h"

#include <algorithm>

namespace quellory {
namespace {

/// The side of a cell, in pixels. Smaller ones would find more that is hidden, but the looking and
/// their many triangles would cost more than the pixels saved.
constexpr int CELL = 32;

int cellsIn(int pixels) {
    return (pixels + CELL - 1) / CELL;
}

// The tolerance absorbs the rounding of the inverted matrix. Without it, a quad that fits its
// cells exactly could fail to hide them.
bool encloses(const Rect& outer, const Rect& inner) {
    constexpr double tolerance = 1e-3;
    return inner.x > outer.x - tolerance && inner.y > outer.y - tolerance &&
           inner.right() < outer.right() + tolerance && inner.bottom() < outer.bottom() + tolerance;
}

/// Tells what one quad does to each cell of its area.
class CellReader {
public:
    // `toTexture_` leads from the target's pixels to the texture's, and must be declared before
    // `firstCell_`, which is made with it. A quad that is faint, or whose blending does not lay it
    // over what is beneath, can show but never hide. The reader refers to the quad, which must
    // outlive it.
    CellReader(const Quad& quad, const SDL_Rect& clip, const SDL_Rect& area)
        : quad_(quad), clip_(toRect(clip)), toTexture_(quad.matrix.inverted()),
          firstCell_(toTexture_.map(Rect{0, 0, CELL, CELL})), canHide_(quad.alpha >= 1 && laysOver(quad.blend)),
          firstColumn_(area.x / CELL), firstRow_(area.y / CELL) {
        if (quad.matrix.upright()) {
            // Then what a cell holds comes of its column and its row apart, so each is worked out once.
            for (int column = firstColumn_; column < cellsIn(area.x + area.w); ++column) {
                columns_.push_back(side(column, toTexture_.a, toTexture_.tx, quad.part.x, quad.part.right(), clip_.x,
                                        clip_.right(), &Coverage::across));
            }
            for (int row = firstRow_; row < cellsIn(area.y + area.h); ++row) {
                rows_.push_back(side(row, toTexture_.d, toTexture_.ty, quad.part.y, quad.part.bottom(), clip_.y,
                                     clip_.bottom(), &Coverage::down));
            }
        }
    }

    // "Solid" here means that the cell hides what is beneath, so a solid texture that fills the
    // cell just in part is lowered to "mixed". A quad without coverage counts as solid throughout.
    // The cell must lie within the area given to the constructor.
    Coverage::Kind at(int column, int row) const {
        if (!columns_.empty()) {
            const Side& across = columns_[column - firstColumn_];
            const Side& down = rows_[row - firstRow_];
            const Coverage::Kind kind =
                quad_.coverage != nullptr ? quad_.coverage->of(across.blocks, down.blocks) : Coverage::Kind::solid;
            return kind == Coverage::Kind::solid && !(across.canHide && down.canHide) ? Coverage::Kind::mixed : kind;
        }
        const Rect cell = toRect({column * CELL, row * CELL, CELL, CELL});
        // Every cell has the same shape in the texture, so the first one's bounds are moved there
        // instead of mapping each cell anew. For a turned quad these bounds are larger than the
        // cell itself, which errs towards "mixed".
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
    /// What one column, or one row, of cells covers of the texture.
    struct Side {
        Coverage::Blocks blocks;
        /// Whether the cells lie within both the part and the clip there.
        bool canHide = false;
    };

    /// Along one axis of an upright quad, which the texture's pixels follow by `scale` and `shift`.
    Side side(int index, double scale, double shift, double partFrom, double partTo, double clipFrom, double clipTo,
              Coverage::Blocks (Coverage::*blocksAlong)(double, double) const) const {
        constexpr double tolerance = 1e-3;
        const double cellFrom = index * CELL;
        const double cellTo = cellFrom + CELL;
        // A mirrored quad has a negative scale, which swaps the ends. With scale -1 and shift 64,
        // the cell from 0 to 32 covers 32 to 64 of the texture.
        const double sourceFrom = std::min(scale * cellFrom, scale * cellTo) + shift;
        const double sourceTo = std::max(scale * cellFrom, scale * cellTo) + shift;
        return {.blocks = quad_.coverage != nullptr ? (quad_.coverage->*blocksAlong)(sourceFrom, sourceTo)
                                                    : Coverage::Blocks{},
                .canHide = canHide_ && sourceFrom > partFrom - tolerance && sourceTo < partTo + tolerance &&
                           cellFrom > clipFrom - tolerance && cellTo < clipTo + tolerance};
    }

    const Quad& quad_;
    Rect clip_;
    Matrix toTexture_;
    Rect firstCell_;
    bool canHide_;
    int firstColumn_;
    int firstRow_;
    std::vector<Side> columns_;
    std::vector<Side> rows_;
};

/// Lengthens the piece that ends right above the run, if there is one as wide.
void addRun(std::vector<SDL_Rect>& pieces, const SDL_Rect& run) {
    // Searched from the back, where the row just above was added. A run cut by the clip to y 10
    // and height 22 ends at 32, so the next row's run at 32 lengthens it if x and width agree.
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

// The grid starts at pixel 0 and not at the target's corner, so a pixel divided by `CELL` is its
// index without a shift. All cells start out as not hidden.
Occlusion::Occlusion(const SDL_Rect& target)
    : columns_(cellsIn(target.x + target.w)),
      hidden_(static_cast<std::size_t>(columns_) * cellsIn(target.y + target.h)) {}

// Cells outside the grid are passed over, so an area wholly beyond it does not show. The answer
// holds for the quads taken so far, which must be those in front of the area.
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

// The clip must lie within the target, since cells are looked up here without a check against the
// grid. Pieces are whole cells cut to the clip, so they may reach past the quad's own edges.
std::vector<SDL_Rect> Occlusion::piecesOf(const Quad& quad, const SDL_Rect& clip) {
    const SDL_Rect area = snapped(quad.matrix.map(quad.part).intersected(toRect(clip)));
    std::vector<SDL_Rect> pieces;
    if (SDL_RectEmpty(&area) == SDL_TRUE) {
        return pieces;
    }
    const CellReader reader(quad, clip, area);
    const auto take = [&](int column, int row) {
        // May be asked once per cell and quad: a solid cell is marked at once, and a second look
        // would find it hidden. The quad that marks it still gets the cell to draw.
        std::uint8_t& hidden = hidden_[row * columns_ + column];
        const Coverage::Kind kind = hidden ? Coverage::Kind::clear : reader.at(column, row);
        if (kind == Coverage::Kind::solid) {
            hidden = 1;
        }
        return kind != Coverage::Kind::clear;
    };
    const int endColumn = cellsIn(area.x + area.w);
    for (int row = area.y / CELL; row < cellsIn(area.y + area.h); ++row) {
        for (int column = area.x / CELL; column < endColumn; ++column) {
            const int first = column;
            // The cell that ends a run does not show, so the outer loop may step over it. If cells
            // 0, 1 and 3 of four show, the runs are 0 to 64 and 96 to 128.
            while (column < endColumn && take(column, row)) {
                ++column;
            }
            // A run without cells has no width, so the intersection is empty and no piece is
            // added.
            if (SDL_Rect run{first * CELL, row * CELL, (column - first) * CELL, CELL};
                SDL_IntersectRect(&run, &clip, &run) == SDL_TRUE) {
                addRun(pieces, run);
            }
        }
    }
    return pieces;
}

} // namespace quellory
