#pragma once

#include "engine/Feature.h"

#include <vector>

namespace quellory {

class Clip;

/// Holds a reel that stops on the freeze symbol still through the next spin, under a sheet of ice.
/// No reel is held twice running, and a line of nothing but wilds thaws them all.
class ReelFreeze final : public Feature {
public:
    ReelFreeze(slotMachine& machine, SymbolId freezeSymbol, SymbolSet wilds);

    void spinStarted() override;
    void evaluated(SpinResult& result, const Action& proceed) override;

private:
    Clip& overlay(const Reel& reel) const;

    slotMachine& machine_;
    SymbolId freezeSymbol_;
    SymbolSet wilds_;
    std::vector<Clip*> overlays_;
};

} // namespace quellory
