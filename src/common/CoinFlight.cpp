/*
 * Adds a coin to the parent and tweens it to the credits display within a second, shrinking to a
 * fifth.
 */
#include "common/CoinFlight.h"

namespace quellory {

Clip& flyCoin(DisplayObject& parent, Point from, const DisplayObject& totalCredits, Action onArrived) {
    constexpr double intoTheDisplay = 100;
    auto& coin = parent.add<Clip>("coin");
    coin.moveTo(from);
    // The target is read once here, so a display that moves later is not followed.
    coin.tween({.x = totalCredits.x + intoTheDisplay,
                .y = totalCredits.y,
                .scale = 0.2,
                .duration = 1s,
                .ease = ease::backIn,
                .onComplete = [&coin, onArrived = std::move(onArrived)] {
                    coin.remove();
                    onArrived();
                }});
    return coin;
}

} // namespace quellory
