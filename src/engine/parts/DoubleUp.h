#pragma once

#include "engine/parts/WinCountUp.h"

namespace quellory {

/// The card game that stakes the last counted amount on red or black, once for each spin.
class DoubleUp {
public:
    DoubleUp(const Cabinet& cabinet, WinCountUp& countUp, Action onChanged);

    /// Shows the button for an amount that has just been counted, unless this spin has had its game.
    void offer(Credits counted);
    /// Hides the button and allows a new game, as a spin starts.
    void reset();
    void setEnabled(bool enabled) { doubleBtn_.enabled = enabled; }

    bool isOpen() const { return static_cast<bool>(cardMiniGame_); }
    /// The card is turned and the game is about to close.
    bool settling() const { return untilClose_.running(); }

private:
    void openDouble();
    void selectColor(const std::string& userSelected, Credits stake);
    void checkWin(Credits stake, bool won);
    void close(Credits won);

    Cabinet cabinet_;
    WinCountUp& countUp_;
    Action onChanged_;
    Clip& doubleBtn_;
    Credits lastCounted_;
    bool doubleCollect_ = false;
    int totalDoublePlayed_ = 0;
    Ref<Clip> cardMiniGame_;
    Timer untilClose_;
};

} // namespace quellory
