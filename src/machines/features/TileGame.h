#pragma once

#include "platform/display/Clip.h"

#include <span>

namespace quellory {

/// A board of numbered tiles, each lettered with its multiplier, and a light that runs over them
/// ever more slowly. A game says where the light goes next; the multiplier under it is what is won.
class TileGame : public Clip {
public:
    using OnResult = std::function<void(int multiplier)>;

protected:
    /// How long the player sees where the light has stopped before the prize is shown.
    static constexpr Duration RESULT_PAUSE = 2s;

    /// The symbol's tiles are `tileFamily` followed by 1, 2, 3 and so on.
    TileGame(Stage& stage, const std::string& symbol, std::string_view tileFamily, std::span<const int> multiArray);

    int tileCount() const { return static_cast<int>(tiles_.size()); }
    int currentMcNo() const { return currentMcNo_; }
    int litMultiplier() const { return tile(currentMcNo_).multiplier; }
    Clip& spinBtn() const { return spinBtn_; }

    /// Uses up the start control and runs the light, each step a millisecond later than the one before.
    void runLight(int steps, Duration firstDelay);

    /// Gives the number of the tile that the light moves to.
    virtual int animateLight() = 0;
    virtual void finishedRotating() = 0;

private:
    struct Tile {
        Clip* clip;
        int multiplier;
    };

    const Tile& tile(int number) const { return tiles_[static_cast<std::size_t>(number - 1)]; }
    void moveLightTo(int number);

    std::vector<Tile> tiles_;
    Clip& spinBtn_;
    Timer animateLightTimer_;
    int currentMcNo_ = 2;
};

} // namespace quellory
