#pragma once

#include "common/Screen.h"
#include "shell/HighRollerRoom.h"
#include "shell/LeaderBoard.h"
#include "shell/RatePrompt.h"
#include "shell/SettingsPages.h"
#include "shell/bonuses/LobbyBonuses.h"

namespace quellory {

/// Shows one screen at a time: the lobby, a machine or the blackjack table, each built anew for
/// every visit. Whatever credits a screen still has under way are paid before the next one opens.
class ScreenFlow {
public:
    /// The parts of the shell that the screens' buttons lead to.
    struct Parts {
        AdPacing& pacing;
        LobbyBonuses& bonuses;
        HighRollerRoom& highRollerRoom;
        LeaderBoard& leaderBoard;
    };

    ScreenFlow(ShellContext& context, Shell& shell, Parts parts) : context_(context), shell_(shell), parts_(parts) {}

    void addLobby();
    /// Goes back one step: closes the leaderboard, or else a machine's settings, or else leaves `screen`.
    void openLobby(Screen& screen, bool fromSettings);
    void openSettingsPage(Screen& screen);

    /// Pays credits through the screen that is showing, which need not be the one that earned them.
    void credit(Credits amount);
    /// Pays at once whatever is under way and needs no further tap.
    void playOut();

private:
    void wireLobby(lobby& lobbyPage);
    void openMachine(const MachineEntry& machine);
    void leaveMachine();
    void addBlackJack();
    void closeBlackJack();
    void removeScreen();
    bool settingsOn() const { return static_cast<bool>(settingsPage_); }
    void removeSettings() { settingsPage_.remove(); }
    void openLobbySettingsPage();
    void addSplashScreen();

    ShellContext& context_;
    Shell& shell_;
    Parts parts_;
    RatePrompt ratePrompt_{context_};
    /// The machine or the table; empty in the lobby.
    Ref<Screen> screen_;
    bool blackJackOn_ = false;
    Ref<Clip> settingsPage_;
    Ref<Clip> lobbySettingsPage_;
    Ref<Clip> loadingPageScreen_;
};

} // namespace quellory
