#pragma once

#include "engine/slotMachine.h"

namespace quellory {

/// "25x": how wheels, tiles and the prize pop-up write a multiple of the bet.
std::string multiplierLabel(int multiplier);

/// What the wheel and the tile games share: the intro, the prize pop-up, the collect and the pacing
/// of ads. From the trigger to the collect the machine is held, so the prize is at the bet that was
/// paid and no second bonus can open. The game in between belongs to the subclass.
class BonusRound : public Feature {
public:
    void bonusTriggered() final { activateSpinWheel(); }

protected:
    struct Intro {
        std::string symbol;
        Variables words;
        /// How long it shows before it fades.
        Duration time = 3s;
    };

    BonusRound(slotMachine& machine, Intro intro);

    static std::string promiseOf(int topMultiplier);
    slotMachine& machine() const { return machine_; }
    /// Adds a symbol on top of the machine, in the machine's theme.
    Clip& addThemed(const std::string& symbol, Variables variables = {}) const;
    /// Ends the game: shows its prize and pays it when the player collects.
    void showPrize(const std::string& popUp, int multiplier, Credits prize, Variables words = {});

    /// The intro has faded.
    virtual void openGame() = 0;
    /// The prize is about to be paid.
    virtual void closeGame() = 0;
    /// The prize is counting, and any ad has been asked for.
    virtual void collected() {}

private:
    void activateSpinWheel();
    void collect(Credits prize);

    slotMachine& machine_;
    Intro intro_;
    /// Held from the start, so that the bonus opens without a hitch.
    Images commonPictures_;
    Images themedPictures_;
    /// Rounds opened since this visit's last interstitial.
    int spinWheelCount_ = 0;
};

} // namespace quellory
