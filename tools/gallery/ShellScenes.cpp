/*
 * Photographs the lobby, its pop-ups and the blackjack table. Each player in a scene is a separate
 * Visit with a separate game, whose profile is adjusted before the game starts, because the Visit
 * constructor has already filled it in for a well-off regular. From there the scenes tap their way
 * along, and each picture depends on the taps before it. Blackjack hands are dealt from dictated
 * draws, so their results are known beforehand.
 */
#include "gallery/Scenes.h"
#include "gallery/Visit.h"
#include "harness/StackedDeck.h"

namespace quellory::gallery {
namespace {

using namespace blackjack;

// Goes to the door twice: the first try has to fail for want of tickets, and the video watched
// after it opens the way for the second. The caller therefore saves a low ticket count first.
void enterHighRollerRoom(Visit& visit) {
    visit.tap("highButton");
    visit.shoot("high-roller-door");
    visit.tap("enterBtn");
    visit.shoot("too-few-tickets");
    visit.tap("rollerWatch");
    visit.shoot("rewarded-video", 2s);
    visit.watchVideo();
    visit.tap("highButton");
    visit.tap("enterBtn");
    visit.shoot("high-roller-welcome");
    visit.tap("highWelcome.thanks");
    visit.shoot("high-roller-lobby");
}

void deal(Visit& visit, const std::vector<int>& ranks) {
    visit.waitFor("dealBtn");
    // Loaded only once the deal button shows, so that nothing earlier takes a draw meant for a
    // card.
    visit.game.loadDice(drawsForRanks(ranks));
    visit.tap("dealBtn");
    visit.game.wait(4s);
}

void stayAndShoot(Visit& visit, const std::string& title) {
    visit.tap("stayBtn");
    visit.waitFor("winLostMsg");
    visit.shoot(title, 250ms);
}

} // namespace

void lobbyScenes(Album& album) {
    Visit newcomer(album);
    newcomer.profile.levelNumber.save(1);
    newcomer.profile.diamond.save(10);
    // The constructor has saved the present as the last bonus date; a day later the daily wheel is
    // due.
    newcomer.game.moveClock(24h);
    // Not enterLobby, which would wait until the splash screen had gone. Here it is photographed
    // after 1 s, and the wheel 3 s later.
    newcomer.game.start();
    newcomer.shoot("splash", 1s);
    newcomer.shoot("daily-wheel", 3s);
    newcomer.tap("bonusSpinBtn");
    newcomer.shoot("daily-prize", 8s);
    newcomer.tap("dailySpin.collectBtn");
    newcomer.shoot("locks", 4s);

    Visit regular(album);
    regular.profile.totalTicket.save(1);
    regular.enterLobby();
    regular.shoot("page");
    while (regular.game.showing("nextRoom")) {
        regular.turnLobbyPage();
        regular.shoot("page");
    }
    enterHighRollerRoom(regular);
}

void lobbyPopUps(Album& album) {
    Visit visit(album);
    visit.enterLobby();
    visit.tap("settingsBtn");
    visit.shoot("settings");
    visit.game.tapAt({});
    visit.shell().showToast();
    visit.shoot("no-video");
    visit.game.wait(3s);
    visit.tap("piggyBtn");
    visit.shoot("piggy-bank");
    visit.tap("breakBtn");
    visit.watchVideo();
    visit.shoot("piggy-broken", 400ms);
    visit.shell().showLeaderBoard();
    visit.shoot("leaderboard", 2s);

    Visit advertised(album);
    advertised.profile.adStatus.save("yesAd");
    advertised.enterLobby();
    advertised.shell().loadInterAds();
    advertised.game.wait(1s);
    advertised.shell().showInterAds();
    advertised.shoot("interstitial", 2s);

    Visit unrated(album);
    unrated.profile.ratedStatus.save("");
    unrated.enterLobby();
    // Goes in and out of a machine until the request appears, so the scene does not depend on how
    // many rounds that takes.
    while (!unrated.game.showing("ratePage")) {
        unrated.openMachine("game18");
        unrated.game.back();
        unrated.waitOutSplash();
    }
    unrated.shoot("rate-us");
}

void blackjackScenes(Album& album) {
    Visit visit(album);
    visit.enterLobby();
    visit.tap("blackJackBtn");
    visit.waitOutSplash();
    visit.tap("plusBtn");
    visit.shoot("betting");
    // Two cards for the player, two for the dealer, then the hit: 10 + 4 + 6 = 20 beats 9 + 10 =
    // 19.
    deal(visit, {KING, 4, 9, KING, 6});
    visit.shoot("mid-hand");
    visit.tap("hitBtn");
    visit.game.wait(2s);
    stayAndShoot(visit, "won");
    // The dealer's first card is an ace, which brings the insurance offer; 19 then loses to 11 + 9
    // = 20.
    deal(visit, {10, 9, ACE, 9});
    visit.shoot("insurance");
    visit.tap("noBtn");
    stayAndShoot(visit, "lost");
    deal(visit, {10, 9, KING, 9});
    stayAndShoot(visit, "push");
}

} // namespace quellory::gallery
