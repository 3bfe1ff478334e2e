/*
 * Walks the features in the order they were added, chaining the steps that may take time, so that
 * each feature's callback starts the next and the caller's proceed runs last.
 */
#include "engine/parts/Features.h"

namespace quellory {

std::optional<int> Features::drawStop(const Reel& reel) const {
    for (const auto& each : all_) {
        if (const auto halves = each->drawStop(reel)) {
            return halves;
        }
    }
    return std::nullopt;
}

void Features::beforeEvaluation(const Action& proceed) const {
    inTurn(0, &Feature::beforeEvaluation, proceed);
}

void Features::evaluated(SpinResult& result, const Action& proceed) const {
    // The result is held by reference, so it must outlive the whole chain.
    const Step step = [&result](Feature& each, const Action& next) { each.evaluated(result, next); };
    inTurn(0, step, proceed);
}

void Features::inTurn(std::size_t first, const Step& step, const Action& proceed) const {
    if (first == all_.size()) {
        proceed();
    } else {
        step(*all_[first], [this, first, step, proceed] { inTurn(first + 1, step, proceed); });
    }
}

} // namespace quellory
