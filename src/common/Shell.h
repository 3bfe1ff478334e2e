#pragma once

#include "common/Profile.h"

namespace quellory {

class Screen;

/// What all screens share for one run of the app. None of it is stored.
struct RunState {
    /// Paid spins over all machines.
    int totalSpins = 0;
    /// The high-roller room has been entered.
    bool highMode = false;
    /// The run's first 2x level boost offer has been made.
    bool firstLevelBoost = false;
    /// The double-win timer is running.
    bool doubleTimerActive = false;
};

/// The app around a machine or the blackjack table, as that screen sees it. It outlives the screen.
class Shell {
public:
    virtual ~Shell() = default;

    virtual Profile& landscapeSharedObject() = 0;
    virtual RunState& run() = 0;
    /// Whether there is a Back key to listen for.
    virtual bool isDevice() const = 0;

    /// Goes back one step: closes an open page, or else leaves `screen` for the lobby.
    virtual void openLobby(Screen& screen, bool fromSettings) = 0;
    virtual void openSettingsPage(Screen& screen) = 0;
    virtual void showLeaderBoard() = 0;

    /// Plays a rewarded video worth `after` if it is watched to the end and `before` if not.
    /// Returns false if no video plays; nothing is paid then.
    virtual bool displayIncentivizedAd(Credits before, Credits after, Screen& requester) = 0;
    /// Restarts the hour of the hourly bonus.
    virtual void setTimeLeftForBonus() = 0;
    /// Ends a running 2x level boost without a new offer.
    virtual void remove2xTimer() = 0;

    /// Shows the banner.
    virtual void test1() = 0;
    virtual void hideBanner() = 0;
    virtual void unHideBanner() = 0;
    virtual void loadInterAds() = 0;
    virtual void showInterAds() = 0;
    /// Paces the ads around the box pick: false as it opens, true as its result closes.
    virtual void adForMini(bool flag) = 0;
};

} // namespace quellory
