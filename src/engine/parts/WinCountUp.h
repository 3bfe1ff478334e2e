#pragma once

#include "common/WinMusic.h"
#include "engine/parts/Cabinet.h"

#include <deque>

namespace quellory {

/// An amount on its way into the balance, with the music that goes with it.
struct Payout {
    static constexpr const char* PLAIN_TUNE = "winSound2";
    static constexpr const char* FINE_TUNE = "winSound1";
    static constexpr const char* BIG_TUNE = "winSound3";

    Credits winMoney;
    /// The sound that the win music starts with; empty for a silent count.
    std::string tune;
};

/// The one road by which credits reach the balance on a machine. It counts one amount at a time
/// into the displays and adds it, exactly, at the end. An amount that comes while another counts,
/// or while the road is closed for a spin, waits its turn.
class WinCountUp {
public:
    struct Listener {
        /// Something has started or ended that may change which buttons take taps.
        Action onChanged;
        /// The amount has reached the balance.
        std::function<void(Credits)> onCounted;
    };

    WinCountUp(const Cabinet& cabinet, Listener listener);

    void add(Payout payout);
    /// Flies a coin to the credits display first. Credits that come meanwhile travel with it.
    void addByCoin(Credits amount);

    /// Nothing more is counted until `open`.
    void close();
    /// A spin's own win goes before whatever has waited.
    void open(std::optional<Payout> spinWin);
    /// Makes the running count end at its next frame.
    void stopCount();
    /// Takes a stake from the balance and empties the win display.
    void charge(Credits stake);
    WinMusic& music() { return music_; }

    bool closed() const { return closed_; }
    bool counting() const { return frames_.running(); }
    bool coinFlying() const { return static_cast<bool>(coinOnStage_); }
    /// Nothing counts, waits or flies.
    bool idle() const { return waiting_.empty() && !counting() && !coinFlying(); }

private:
    void createCoinAnimation();
    void coinAnimationFinished();
    void startNext();
    void onEnterFrame();
    void finish();
    void showBalance();

    Cabinet cabinet_;
    Listener listener_;
    TextField& totalCredits_;
    TextField& winnerPaid_;
    WinMusic music_;

    std::deque<Payout> waiting_;
    bool closed_ = false;
    Credits winMoney_;
    /// The part of `winMoney_` that the displays show so far.
    Credits winMoneyAnim_;
    Timer frames_;
    Ref<Clip> coinOnStage_;
    Credits onCoin_;
};

} // namespace quellory
