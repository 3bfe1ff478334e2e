#pragma once

#include "engine/rules/Evaluation.h"
#include "platform/timeline/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace quellory {

class Reel;
class slotMachine;

/// An evaluated spin on its way to the count-up.
struct SpinResult {
    Outcome outcome;
    /// The win before the double-win timer and the box pick's multiplier.
    Credits amount;
    /// If given, the win music starts with this instead of the tune for the win's size.
    std::string firstTune;
};

/// Something a machine does beyond the plain engine. A feature is made when the screen is set up,
/// with the `slotMachine&` as its first argument, and is then told of these points of every spin,
/// in this order. Where it is handed `proceed`, the spin waits until it has called that, once.
class Feature {
public:
    virtual ~Feature() = default;

    /// The spin button was tapped, whether or not the player can pay.
    virtual void spinTapped() {}
    /// The bet is paid and the reels are about to move.
    virtual void spinStarted() {}
    /// The half cells that a reel is to travel beyond its fixed way, or nothing for the engine's draw.
    virtual std::optional<int> drawStop(const Reel& /*reel*/) { return std::nullopt; }
    /// A reel has landed and has not yet sounded or bounced, so it can still be placed elsewhere unseen.
    virtual void reelLanded(Reel& /*reel*/) {}
    /// All reels are at rest.
    virtual void beforeEvaluation(const Action& proceed) { proceed(); }
    /// The line has been read. The result stays valid, and may be changed, until `proceed`.
    virtual void evaluated(SpinResult& /*result*/, const Action& proceed) { proceed(); }
    /// The definition's bonus symbol has landed and the player is there to play it.
    virtual void bonusTriggered() {}
    /// An amount, a spin's win or any other, has reached the balance.
    virtual void countUpEnded() {}
};

using FeatureFactory = std::function<std::unique_ptr<Feature>(slotMachine&)>;

/// For a definition's list of features: every visit gets a new `Kind(machine, settings...)`.
template <class Kind, class... Settings> FeatureFactory feature(Settings... settings) {
    return [=](slotMachine& machine) { return std::make_unique<Kind>(machine, settings...); };
}

} // namespace quellory
