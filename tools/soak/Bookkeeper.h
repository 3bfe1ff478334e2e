#pragma once

#include "common/Screen.h"
#include "soak/HandWatcher.h"
#include "soak/SpinWatcher.h"

#include <optional>

namespace quellory {

/// Keeps the ledger through one run of the app. It sets a watcher on each machine and table, and
/// books whatever a button promises as the player taps it.
class Bookkeeper {
public:
    explicit Bookkeeper(Ledger& ledger) : ledger_(ledger) {}

    /// For a machine or table that has just opened.
    void watch(Screen& screen);

    /// Taps a button that is within reach at `point`, and books what that is worth.
    void tap(DisplayObject& button, Point point);
    /// To be told before the Back key is pressed or the app quits: either ends a video, or else may
    /// play a screen out.
    void interrupting(Stage& stage);

    bool videoPlaying() const { return static_cast<bool>(video_); }

private:
    /// What a video is said to be worth.
    struct VideoOffer {
        std::string what;
        Credits watched;
        /// Also paid if no video comes.
        Credits brokenOff;
        bool doublesWins = false;
    };

    static std::optional<VideoOffer> videoOfferOf(const DisplayObject& button);
    void videoAskedFor(Stage& stage, const VideoOffer& offer);
    void bookVideo();
    void bookPromiseOf(const DisplayObject& button);
    void bookBonusRound(const DisplayObject& popUp);
    void bookDoubleUp(const DisplayObject& cardGame, bool choseRed);

    Ledger& ledger_;
    WinFactors factors_;
    /// Belongs to the machine, and is used only while one of its pop-ups shows.
    SpinWatcher* spins_ = nullptr;
    Ref<HandWatcher> hands_;
    Ref<DisplayObject> video_;
    VideoOffer offer_;
};

} // namespace quellory
