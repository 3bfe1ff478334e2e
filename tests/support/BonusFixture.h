#pragma once

#include "support/MachineFixture.h"

namespace quellory {

/// A machine whose bonus a test can open and collect.
class BonusFixture : public MachineFixture {
protected:
    static constexpr Credits BET = 50;

    /// The draw that picks `index` out of `count`.
    static double drawOf(std::size_t index, std::size_t count) {
        return (static_cast<double>(index) + 0.5) / static_cast<double>(count);
    }

    /// Spins until the intro shows. Unless told otherwise, the line pays nothing.
    void trigger(double first = 1, double second = 2) {
        const MachineDefinition& definition = machine->cabinet().definition;
        const auto& strip = definition.stripMap.strips[2];
        const auto cell = std::ranges::find(strip, definition.bonusTrigger.value().symbol) - strip.begin();
        // Keeps the box pick away, however many rounds a test plays.
        shell.state.totalSpins = 1;
        startSpin({first, second, static_cast<double>(cell)});
        waitFor("popBg");
    }

    void waitFor(const std::string& path) {
        ASSERT_TRUE(game.waitUntil([&] { return game.showing(path); })) << path;
    }

    /// Waits out the intro and taps the game's start control with the dice loaded.
    void startGame(double draw) {
        waitFor("spinBtn");
        game.wait(1s);
        game.loadDice(std::vector(DRAWS_OF_A_TRY, draw));
        ASSERT_TRUE(game.tap("spinBtn"));
    }

    /// Plays on to the prize pop-up, taking the first result where there is a choice.
    void playToPrize(double draw) {
        startGame(draw);
        ASSERT_TRUE(game.waitUntil([this] { return game.showing("multiplierText") || game.showing("acceptBtn"); }));
        game.loadDice({});
        if (game.showing("acceptBtn")) {
            ASSERT_TRUE(game.tap("acceptBtn"));
        }
    }

    /// Collects and gives what reached the balance.
    Credits collect() {
        const Credits before = balance();
        EXPECT_TRUE(game.tap("collectBtn"));
        waitForRest();
        return balance() - before;
    }

    /// The pop-up must show this multiplier and its prize, and the collect must pay that.
    void expectPrize(int multiplier, Credits bet = BET) {
        EXPECT_EQ(game.text("multiplierText"), std::to_string(multiplier) + "x");
        EXPECT_EQ(game.text("winningText"), (bet * multiplier).digits());
        EXPECT_EQ(collect(), bet * multiplier);
    }

    /// More than the pyramid's longest run draws.
    static constexpr std::size_t DRAWS_OF_A_TRY = 200;
};

} // namespace quellory
