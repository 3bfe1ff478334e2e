/*
 * Drives the whole game through the harness and checks what the lobby shows and stores. A test
 * first writes the profile, then enters the lobby, because credits, level, tickets and open
 * machines are expected to follow from what is stored by then. From there it taps controls by
 * path, lets time pass, and compares positions, frames and texts with the profile and the run
 * state.
 */
#include "shell/ShellTest.h"

namespace quellory {
namespace {

using Lobby = ShellTest;

// A wait that must cover a whole page slide, since positions and tappable icons are read right
// after it.
constexpr Duration SLIDE_TIME = 1500ms;

TEST(LobbyIcons, OpenFromTheirLevelOnAndCanAllBeReached) {
    // Each pair holds a level and the number of machines open at it. The pairs sit on both sides
    // of a step: level 24 opens 6 and 25 opens 7, level 124 opens 20 and 125 opens 21. Level -3
    // must still open the first 2.
    const std::pair<int, int> cases[] = {{-3, 2}, {1, 2}, {24, 6}, {25, 7}, {124, 20}, {125, 21}};
    for (const auto& [level, open] : cases) {
        ReturningPlayer player;
        player.profile.levelNumber.save(level);
        player.enterLobby();
        std::vector<std::string> reached;
        // Gathers what can be tapped on each page before moving on. The result of the tap is
        // dropped because `nextRoom` is hidden on the last page, where the fourth round still taps
        // it.
        for (int page = 1; page <= 4; ++page) {
            std::ranges::copy(player.game.tappable(), std::back_inserter(reached));
            player.game.tap("nextRoom");
            player.game.wait(SLIDE_TIME);
        }
        int index = 0;
        for (const MachineEntry& machine : machineUnlockTable()) {
            // Counts on the table being in unlock order: with 6 open, the entries at index 0 to 5
            // are open and the rest are locked.
            const bool isOpen = index++ < open;
            // Exactly one match, so an open icon that could be tapped on two pages fails as surely
            // as one that is never reached.
            EXPECT_THAT(reached, Contains(testing::EndsWith(std::string(machine.iconButton))).Times(isOpen ? 1 : 0))
                << machine.name << " at level " << level;
            EXPECT_EQ(player.game.get(machine.lockClip).frame(), isOpen ? 2 : 1);
        }
    }
}

TEST_F(Lobby, TheArrowsSlideThePagesAndHideAtTheEnds) {
    enterLobby();
    EXPECT_FALSE(game.showing("previousRoom"));
    // The taps come 200 ms apart, well within `SLIDE_TIME`, so the holder must still end on an
    // exact page when taps follow each other quickly.
    for (int taps = 0; taps < 3; ++taps) {
        tap("nextRoom");
        game.wait(200ms);
    }
    game.wait(SLIDE_TIME);
    EXPECT_EQ(game.get("iconHolder").x, -1462);
    EXPECT_FALSE(game.showing("nextRoom"));

    tap("previousRoom");
    game.wait(SLIDE_TIME);
    // One page back moves the holder by 484, from -1462 to -978.
    EXPECT_EQ(game.get("iconHolder").x, -978);
    EXPECT_TRUE(game.showing("nextRoom") && game.showing("previousRoom"));
}

TEST_F(Lobby, ShowsTheProfileAndMendsNegativeTickets) {
    profile.score.save(19'600'000'000);
    profile.levelNumber.save(20);
    profile.diamond.save(450);
    profile.totalTicket.save(-2);
    enterLobby();
    EXPECT_EQ(game.text("totalCredits"), "19,600,000,000");
    EXPECT_EQ(game.text("levelNumberDisplay"), "LEVEL 20");
    EXPECT_EQ(game.get("levelMask").scaleX, 0.5);
    EXPECT_EQ(game.text("totalTicket"), "0");
    // The mended value must be in the profile too, not just on the display.
    EXPECT_EQ(profile.totalTicket.get(), 0);
    EXPECT_EQ(game.text("gladiatorMachineBtn.progressiveDummy"), "10,000,000.35");
}

TEST_F(Lobby, TheLightsKeepTheirCycles) {
    // Uses `start` alone, without the splash wait of `enterLobby`, so the times count from the
    // start: the checks fall at 22.75 s and at 32 s.
    game.start();
    game.wait(22s + 750ms);
    EXPECT_EQ(game.get("anim1").alpha, 2);
    EXPECT_EQ(game.get("anim4").alpha, 0);
    game.wait(9250ms);
    EXPECT_EQ(game.get("anim1").alpha, 0);
    EXPECT_EQ(game.get("anim4").alpha, 2);
    EXPECT_EQ(game.get("sideLight1").alpha, 0);
    EXPECT_EQ(game.get("sideLight2").alpha, 1);
}

TEST_F(Lobby, AnyKeyAsksBeforeQuitting) {
    enterLobby();
    game.stage().pressKey(Key::other);
    // An assertion, because the next line dereferences the question.
    ASSERT_TRUE(game.question());
    EXPECT_EQ(game.question()->title, "EXIT?");
    game.answer("NO");
    EXPECT_FALSE(game.lifeCycle().quitRequested());
    // "NO" must leave the game able to ask again, this time through the back key.
    game.back();
    game.answer("YES");
    EXPECT_TRUE(game.lifeCycle().quitRequested());
}

TEST_F(Lobby, TheSwitchesAreStoredAndTheSoundFollowsAtOnce) {
    enterLobby();
    tap("settingsBtn");
    EXPECT_EQ(profile.soundStatus.get(), "on");
    // Nothing is stored yet, and the first tap must write "off", so an unset switch counts as on.
    EXPECT_FALSE(profile.notificationStatus.get());
    for (const bool on : {false, true}) {
        tap("soundOnOff");
        tap("notificationOnOff");
        EXPECT_EQ(profile.soundStatus.get(), on ? "on" : "off");
        EXPECT_EQ(profile.notificationStatus.get(), on ? "on" : "off");
        EXPECT_EQ(game.sounds().volume(), on ? 1 : 0);
        EXPECT_EQ(game.get("soundOnOff").frame(), on ? 1 : 2);
        EXPECT_EQ(game.get("notificationOnOff").frame(), on ? 1 : 2);
    }
    tap("lobbySettings.blackArea");
    EXPECT_EQ(game.find("lobbySettings"), nullptr);
}

TEST_F(Lobby, OneTicketIsNotEnoughAndOnlyAFinishedVideoGivesAnother) {
    profile.totalTicket.save(1);
    enterLobby();
    // A skipped video leaves the single ticket, and a finished one makes it two. The second round
    // also shows that the pop-up comes again after a skip.
    for (const bool finished : {false, true}) {
        tap("highButton");
        tap("enterBtn");
        tap("noTicketPop.rollerWatch");
        finished ? watchVideo() : skipVideo();
        EXPECT_EQ(game.text("totalTicket"), finished ? "2" : "1");
    }
    EXPECT_EQ(profile.totalTicket.get(), 2);
    // Holding two tickets is not enough; the room opens through `enterBtn`, which was last tapped
    // with one.
    EXPECT_FALSE(shell().run().highMode);
}

TEST_F(Lobby, TwoTicketsOpenTheHighRollerRoomForTheRun) {
    profile.totalTicket.save(3);
    enterLobby();
    tap("highButton");
    tap("enterBtn");
    tap("highWelcome.thanks");
    // Entry costs two of the three tickets.
    EXPECT_EQ(profile.totalTicket.get(), 1);
    EXPECT_TRUE(shell().run().highMode);
    // The second round looks at the lobby after a visit to the table: the room is still open and
    // no further ticket has been taken.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(game.text("totalTicket"), "1");
        EXPECT_EQ(game.get("lobbyBg").frame(), 2);
        EXPECT_FALSE(game.showing("highButton"));
        tap("blackJackBtn");
        leaveByBackKey();
    }
}

} // namespace
} // namespace quellory
