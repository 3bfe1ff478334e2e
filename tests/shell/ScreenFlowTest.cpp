/*
 * Checks which screen takes the place of which when the player uses the back key, taps outside a
 * page, or picks a machine or the table. `find` tells whether a screen exists at all, and
 * `showing` whether it can be seen. The later part loads the dice to decide whether the rate
 * prompt follows a return from a machine.
 */
#include "shell/ShellTest.h"

namespace quellory {
namespace {

using Screens = ShellTest;

TEST_F(Screens, BackClosesTheLeaderBoardThenTheSettingsThenTheMachine) {
    enterLobby();
    openMachine();
    EXPECT_EQ(game.find("lobby"), nullptr);
    tap("game18.settingsBtn");
    // The settings page covers the machine, so a control beneath it must not take the tap.
    EXPECT_FALSE(game.tap("paychartBtn"));
    tap("settingsMc.leaderBoard");
    // Topmost first. Each round needs its screen still there before the key is pressed, so a press
    // that closed two at once would fail the next round.
    for (const char* closes : {"webView", "settingsMc", "game18"}) {
        EXPECT_NE(game.find(closes), nullptr) << closes;
        game.back();
        EXPECT_EQ(game.find(closes), nullptr) << closes;
    }
    EXPECT_TRUE(game.showing("lobby") && game.showing("splashScreenLoader"));
}

TEST_F(Screens, TheSettingsPageClosesOnATapOutsideAndLeadsToALobbyWithTheNewLevel) {
    enterLobby();
    openMachine();
    tap("game18.settingsBtn");
    // Asks for the page a second time while it is open. One tap outside must then leave none, so
    // pages may not pile up.
    shell().openSettingsPage(game.get<Screen>("game18"));
    tap("settingsMc.blackArea");
    EXPECT_EQ(game.find("settingsMc"), nullptr);

    // Changed while the machine is open: the lobby built afterwards must use level 5 and let this
    // icon open its game.
    profile.levelNumber.save(5);
    tap("game18.settingsBtn");
    tap("settingsMc.lobbyBtn");
    waitOutSplash();
    EXPECT_EQ(game.find("settingsMc"), nullptr);
    tap("fiftyXMachineBtn");
    EXPECT_TRUE(game.showing("game14"));
}

TEST_F(Screens, BackDuringASplashStartsANewOneInItsPlace) {
    enterLobby();
    tap("doublePantherMachineBtn");
    // The reference turns false once its object is gone, which tells the old splash from a new one
    // of the same name.
    const Ref first = game.get("splashScreenLoader");
    game.wait(2s);
    game.back();
    EXPECT_FALSE(first);
    // Five seconds after the tap the first splash would have run out, so the one showing must date
    // from the back key.
    game.wait(3s);
    EXPECT_TRUE(game.showing("splashScreenLoader"));
}

TEST_F(Screens, TheTableOpensWithoutASplashAndTakesItsSettingsPageWithIt) {
    profile.levelNumber.save(3);
    profile.diamond.save(75);
    enterLobby();
    tap("blackJackBtn");
    EXPECT_EQ(game.text("blackJackGame.levelNumberDisplay"), "LEVEL 3");
    EXPECT_EQ(game.get("blackJackGame.levelMask").scaleX, 0.5);
    tap("blackJackGame.settingsBtn");
    EXPECT_TRUE(game.showing("lobbySettings"));
    leaveByBackKey();
    EXPECT_EQ(game.find("lobbySettings"), nullptr);

    tap("blackJackBtn");
    tap("homeBtn");
    EXPECT_EQ(game.find("blackJackGame"), nullptr);
    EXPECT_TRUE(game.showing("lobby"));
}

/// Comes back from a machine with the given draw for the rate prompt; returns whether it then shows.
bool promptedAfterMachine(ReturningPlayer& player, double draw) {
    player.openMachine();
    // Loaded before the back key, since the return to the lobby makes the draw.
    player.game.loadDice({draw});
    player.game.back();
    EXPECT_FALSE(player.game.showing("ratePage")) << "it waits for the splash";
    player.waitOutSplash();
    return player.game.showing("ratePage");
}

TEST(RatePrompt, ComesByChanceOnceARunAndRemembersTheAnswer) {
    for (const std::string button : {"laterBtn", "neverBtn", "reviewBtn"}) {
        SCOPED_TRACE(button);
        ReturningPlayer player;
        player.enterLobby();
        // A draw of 0 would bring the prompt, so only the stored answer holds it back.
        EXPECT_FALSE(promptedAfterMachine(player, 0)) << "already rated";
        player.profile.ratedStatus.save("");
        // The two draws mark the limit: 0.29 prompts and 0.3 does not.
        EXPECT_FALSE(promptedAfterMachine(player, 0.3));
        EXPECT_TRUE(promptedAfterMachine(player, 0.29));
        player.tap(button);
        // `neverBtn` stores the same answer as `reviewBtn`, but opens no address.
        EXPECT_EQ(player.profile.ratedStatus.get() == "rated", button != "laterBtn");
        EXPECT_EQ(player.game.events("url").size(), button == "reviewBtn" ? 1 : 0);
        // After `laterBtn` nothing is stored as rated, so here it is the once-a-run rule that
        // stops the prompt.
        EXPECT_FALSE(promptedAfterMachine(player, 0));
    }
}

} // namespace
} // namespace quellory
