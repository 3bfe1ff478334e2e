#pragma once

#include "common/Credits.h"
#include "platform/display/Clip.h"

namespace quellory {

class TextField;

/// What the shell needs of a screen on which credits are staked: a machine or the blackjack table.
class Screen : public Clip {
public:
    using Clip::Clip;

    /// Takes credits from outside, such as a video's reward, and counts them into the balance.
    virtual void addOnEnterFrame(Credits amount) = 0;

    /// Finishes at once, unseen and unheard, whatever is under way and needs no further tap. The
    /// shell calls it just before it removes the screen, and when the app quits.
    virtual void playOut() = 0;
};

/// What the shell's two timed boosts need of a machine.
class MachineScreen : public Screen {
public:
    /// The parts of the cabinet that only the shell moves and writes.
    struct BoostDisplays {
        DisplayObject& twoXMc;
        TextField& doubleTimeLeftText;
        DisplayObject& videoBtn;
        DisplayObject& light4;
    };

    using Screen::Screen;

    virtual BoostDisplays boostDisplays() = 0;
    virtual void setLevelMultiplier(int levelMultiplier) = 0;
    /// Offers the 2x level boost, unless the offer is already open.
    virtual void openLevelBoost() = 0;
};

} // namespace quellory
