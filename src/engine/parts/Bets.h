#pragma once

#include "engine/parts/Cabinet.h"

namespace quellory {

/// A step of the bet ladder, with the experience that a spin at that bet earns.
struct BetStep {
    Credits bet;
    int points;
};

/// The bet ladder and its three buttons. Every visit starts on the lowest step.
class Bets {
public:
    static constexpr Credits LOWEST_BET = 50;
    /// In the high-roller room.
    static constexpr Credits HIGHEST_BET = 10'000'000;

    explicit Bets(const Cabinet& cabinet);

    const BetStep& current() const;
    /// Steps down to the largest bet that the balance covers, if it does not cover this one.
    void lowerToAffordable();
    void setEnabled(bool enabled);

private:
    std::size_t ceiling() const;
    void setBet(std::size_t step);
    void betMax();

    Cabinet cabinet_;
    TextField& bet_;
    Clip& betPlus_;
    Clip& betMinus_;
    Clip& betMax_btn_;
    std::size_t betMoneyValue_ = 0;
};

} // namespace quellory
