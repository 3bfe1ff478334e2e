/*
 * Owns a screen's features in the order they were added and passes calls on to them, directly or
 * as a callback chain that captures this object and so must not outlive it.
 */
#pragma once

#include "engine/Feature.h"

#include <vector>

namespace quellory {

/// The features of one machine screen, told of each point of a spin one after another.
class Features {
public:
    void add(std::unique_ptr<Feature> feature) { all_.push_back(std::move(feature)); }

    // Gives the first feature that is a Kind, or null; it stays owned here.
    template <class Kind> Kind* find() const {
        for (const auto& each : all_) {
            if (auto* found = dynamic_cast<Kind*>(each.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // Arguments are shared references, so each feature sees what the ones before it changed.
    template <class... Arguments> void tell(void (Feature::*point)(Arguments&...), Arguments&... arguments) const {
        for (const auto& each : all_) {
            ((*each).*point)(arguments...);
        }
    }

    std::optional<int> drawStop(const Reel& reel) const;
    void beforeEvaluation(const Action& proceed) const;
    void evaluated(SpinResult& result, const Action& proceed) const;

private:
    using Step = std::function<void(Feature&, const Action& proceed)>;

    void inTurn(std::size_t first, const Step& step, const Action& proceed) const;

    std::vector<std::unique_ptr<Feature>> all_;
};

} // namespace quellory
