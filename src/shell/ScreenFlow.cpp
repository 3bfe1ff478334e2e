/*
 * Moves the player between the lobby, a machine and the blackjack table by tearing one down and
 * building the next. `screen_` is empty in the lobby and `context_.lobbyPage` is empty elsewhere,
 * and `credit` relies on this to choose where to pay. Leaving goes through `removeScreen`, which
 * also closes both kinds of settings page. A splash screen goes up with each new lobby or machine,
 * and its callback brings back the banner and reveals a waiting rating page.
 */
#include "shell/ScreenFlow.h"

#include "blackjack/blackJackGame.h"
#include "common/Levels.h"
#include "platform/display/Stage.h"
#include "shell/splashScreenLoader.h"

namespace quellory {

void ScreenFlow::addLobby() {
    auto& lobbyPage = context_.main.add<lobby>(context_.profile, context_.services,
                                               [this](const MachineEntry& machine) { openMachine(machine); });
    context_.lobbyPage = lobbyPage;
    wireLobby(lobbyPage);
    if (context_.run.highMode) {
        lobbyPage.showHighRollerLook();
    }
    // Only a stored "off" mutes here; a profile with no setting leaves the volume as it is.
    if (context_.profile.soundStatus.get() == "off") {
        lobbyPage.stage().sounds().setVolume(0);
    }
    parts_.bonuses.checkHourlyBonus();
    parts_.bonuses.checkDailyBonus();
    addSplashScreen();
    parts_.pacing.lobbyBuilt();
}

void ScreenFlow::wireLobby(lobby& lobbyPage) {
    lobbyPage.child("blackJackBtn").onTap([this] { addBlackJack(); });
    lobbyPage.child("piggyBtn").onTap([this] { parts_.bonuses.showPiggyPage(); });
    lobbyPage.child("highButton").onTap([this] { parts_.highRollerRoom.enterHighMode(); });
    lobbyPage.child("lobbyLeaderBoard").onTap([this] { parts_.leaderBoard.showLeaderBoard(); });
    lobbyPage.child("settingsBtn").onTap([this] { openLobbySettingsPage(); });
}

void ScreenFlow::openLobby(Screen& screen, bool fromSettings) {
    // A call can come from a screen that is no longer the current one, and then only the settings
    // are closed. With settings open over a machine, the machine's own call closes just the page,
    // while the page's lobby button passes `fromSettings` and leaves the machine at once.
    const bool isShowing = screen_.get() == &screen;
    if (parts_.leaderBoard.leaderBoardOn()) {
        parts_.leaderBoard.removeLeaderBoard();
    } else if (!isShowing || (settingsOn() && !fromSettings)) {
        removeSettings();
    } else if (blackJackOn_) {
        closeBlackJack();
    } else {
        leaveMachine();
    }
}

void ScreenFlow::openMachine(const MachineEntry& machine) {
    parts_.pacing.machineOpening();
    removeScreen();
    screen_ = addMachine(context_.main, shell_, machine);
    addSplashScreen();
    context_.adSelector.showInterAds();
}

void ScreenFlow::leaveMachine() {
    removeScreen();
    // Any interstitial that is due is shown before `addLobby`, which ends by asking for the next
    // one to be loaded.
    parts_.pacing.machineLeft();
    addLobby();
    ratePrompt_.offer();
}

void ScreenFlow::addBlackJack() {
    removeScreen();
    auto& table = context_.main.add<blackJackGame>(shell_);
    screen_ = table;
    // `screen_` holds a table or a machine alike, so `openLobby` needs this flag to pick the right
    // way out.
    blackJackOn_ = true;
    LevelDisplay(table).updateLevel(context_.profile);
    table.child("settingsBtn").onTap([this] { openLobbySettingsPage(); });
    table.child("homeBtn").onTap([this] { closeBlackJack(); });
    context_.adSelector.loadInterAds();
}

void ScreenFlow::closeBlackJack() {
    removeScreen();
    blackJackOn_ = false;
    addLobby();
    context_.adSelector.showInterAds();
}

void ScreenFlow::removeScreen() {
    // Must come first: once `screen_` is removed there is nothing left to ask, and the credits it
    // had under way would go unpaid.
    playOut();
    removeSettings();
    lobbySettingsPage_.remove();
    screen_.remove();
    context_.lobbyPage.remove();
}

void ScreenFlow::playOut() {
    parts_.bonuses.finishPayout();
    if (screen_) {
        screen_->playOut();
    }
}

void ScreenFlow::credit(Credits amount) {
    if (amount <= 0) {
        return;
    }
    // A screen takes the amount in itself. Without one the profile is paid directly and the lobby
    // redraws its balance, so a lobby must be standing whenever `screen_` is empty.
    if (screen_) {
        screen_->addOnEnterFrame(amount);
    } else {
        context_.profile.pay(amount);
        context_.lobbyPage->showBalance();
    }
}

void ScreenFlow::openSettingsPage(Screen& screen) {
    if (!settingsOn()) {
        // The page goes with its screen, so its button cannot outlive `screen`.
        settingsPage_ = context_.main.add<settingsMc>(
            context_.profile, [this] { parts_.leaderBoard.showLeaderBoard(); },
            [this, &screen] { openLobby(screen, true); });
    }
}

void ScreenFlow::openLobbySettingsPage() {
    lobbySettingsPage_ = context_.main.add<lobbySettings>(context_.profile);
}

void ScreenFlow::addSplashScreen() {
    // Takes down a splash screen that is still up, since the assignment below would lose the only
    // reference to it kept here.
    loadingPageScreen_.remove();
    loadingPageScreen_ = context_.main.add<splashScreenLoader>([this] {
        context_.adSelector.unHideBanner();
        ratePrompt_.reveal();
    });
    context_.adSelector.hideBanner();
}

} // namespace quellory
