/*
 * Stages scenes on the slot machines and photographs them into an album. Each scene builds a visit
 * of its own, and with it a new game, so nothing won or saved in one scene reaches the next. A
 * scene fixes where the reels stop, or repeats one random draw through a bonus, and then lets time
 * pass or waits for some object, text or rest before it takes a picture. Changes to the profile
 * come before the step that is meant to show them.
 */
#include "common/Levels.h"
#include "common/RewardCodes.h"
#include "gallery/Scenes.h"
#include "gallery/Visit.h"
#include "machines/MachineTable.h"

#include <algorithm>

namespace quellory::gallery {
namespace {

// Whole indexes are cells of a strip, as in spinToBonus; a half lies between two cells, so no reel
// stops on a symbol.
const Stops BLANKS = stopsAt({1.5, 5.5, 8.5});

/// A visit that begins on a machine, with the bet raised a little.
class MachineVisit : public Visit {
public:
    // The Visit part is built first, so enter can already use its game while machine is being
    // bound. The lobby is entered here as well, which is why extremes, whose profile has to be
    // changed before that, uses a plain Visit.
    MachineVisit(Album& album, std::string_view name) : Visit(album), machine(enter(name)) {
        tap("betPlus");
        tap("betPlus");
    }

    slotMachine& machine;

private:
    slotMachine& enter(std::string_view name) {
        enterLobby();
        return openMachine(name);
    }
};

/// The best mixed line that opens no bonus.
Stops handsomeWin(const slotMachine& machine) {
    const MachineDefinition& definition = machine.cabinet().definition;
    // Tuples compare from the left: a win without a bonus comes before anything else, then a line
    // whose neighbours differ, and only then the pay. A mixed line paying 10 half bets, (true,
    // true, 10), thus beats three alike paying 500, (true, false, 500).
    return std::ranges::max(everyThreeStops(definition.maxSegments()), {}, [&](const Stops& stops) {
        const Outcome outcome = evaluate(definition, stops);
        const Line& line = outcome.line;
        return std::tuple(outcome.pay.wins() && !outcome.bonus, line[0] != line[1] && line[1] != line[2],
                          outcome.pay.halfBets);
    });
}

void spinToWin(Visit& visit, const slotMachine& machine) {
    visit.startSpin(handsomeWin(machine));
    // Ends as soon as the paid amount stops reading 0, not when the machine is at rest, so that
    // callers can catch the win while it is being shown.
    visit.game.waitUntil([&] { return visit.game.text("winnerPaid") != "0"; });
}

void spinToBonus(Visit& visit, const slotMachine& machine) {
    const MachineDefinition& definition = machine.cabinet().definition;
    const auto& strip = definition.stripMap.strips[2];
    // The position of the first trigger symbol on the third strip becomes that reel's stop: found
    // at strip[7], it gives 7.0.
    const auto cell = std::ranges::find(strip, definition.bonusTrigger.value().symbol) - strip.begin();
    visit.startSpin(stopsAt({1, 2, static_cast<double>(cell)}));
    visit.waitFor("popBg");
}

/// Plays a bonus from its spin to its prize; the draw decides which that is.
void shootBonus(Visit& visit, const slotMachine& machine, double draw) {
    constexpr std::size_t drawsOfLongestRun = 200;
    spinToBonus(visit, machine);
    visit.shoot(machine.name + "-intro", 1s);
    visit.waitFor("spinBtn");
    visit.shoot(machine.name + "-ready", 1500ms);
    // The same draw is repeated so that it holds however many numbers the bonus takes, up to 200.
    // It is loaded just before the tap, so nothing in the intro uses any of it up.
    visit.game.loadDice(std::vector(drawsOfLongestRun, draw));
    visit.tap("spinBtn");
    // A bonus ends in one of two ways: it shows its multiplier at once, or it makes an offer that
    // has to be accepted before the prize appears.
    visit.game.waitUntil([&] { return visit.game.showing("multiplierText") || visit.game.showing("acceptBtn"); });
    // Drops the draws that are left, or they would go on deciding whatever is drawn next.
    visit.game.loadDice({});
    if (visit.game.showing("acceptBtn")) {
        visit.shoot(machine.name + "-choice");
        visit.tap("acceptBtn");
    }
    visit.shoot(machine.name + "-prize", 1100ms);
}

void shootOffers(Album& album) {
    constexpr int spinsBeforeBoxPick = 24;
    MachineVisit visit(album, "game1");
    const int level = visit.machine.cabinet().definition.newMachineBadgeLevel;
    visit.profile.levelNumber.save(level - 1);
    // One point short of what this level requires, so that the single spin below is enough to
    // complete it.
    visit.profile.diamond.save(pointsRequired(level - 1) - 1);
    // Assigning a whole new value also puts the other members back to their defaults, among them
    // firstLevelBoost, which enterLobby has set to true to keep offers away.
    visit.shell().run() = {.totalSpins = spinsBeforeBoxPick};
    visit.machine.tournament().award(38'400, 3);
    visit.startSpin(BLANKS);
    visit.waitForRest();
    visit.shoot("level-boost");
    visit.tap("level2xPopUp.okBtn");
    visit.shoot("tournament-prize");
    visit.tap("tournyWon.collectBtn");
    visit.waitForRest();
    visit.shoot("box-pick");
    visit.tap("miniGame.box2");
    visit.shoot("box-prize");
    visit.tap("thankYou");
    visit.shoot("level-up");
}

void shootOutOfCredits(Album& album) {
    MachineVisit visit(album, "game4");
    visit.profile.score.save(10);
    visit.shell().setTimeLeftForBonus();
    visit.tap("spin_btn");
    visit.shoot("out-of-credits");
    // This moves the wall clock without running a frame; the second that shoot waits lets the game
    // notice the change.
    visit.game.moveClock(1h);
    visit.shoot("refill-due", 1s);
}

} // namespace

void machinesAtRest(Album& album) {
    for (const MachineEntry& entry : machineUnlockTable()) {
        MachineVisit(album, entry.name).shoot(std::string(entry.name));
    }
}

void machinesOnAWin(Album& album) {
    for (const MachineEntry& entry : machineUnlockTable()) {
        MachineVisit visit(album, entry.name);
        // By then the tournament runs, too.
        visit.game.wait(37s);
        spinToWin(visit, visit.machine);
        visit.shoot(visit.machine.name, 250ms);
    }
}

void machinePopUps(Album& album) {
    shootOffers(album);
    shootOutOfCredits(album);

    MachineVisit visit(album, "game13");
    const Stops snowflakeAndBars = stopsAt({5, 2, 2});
    visit.startSpin(snowflakeAndBars);
    visit.waitForRest();
    visit.startSpin(snowflakeAndBars);
    visit.shoot("freeze");
    visit.waitForRest();
    visit.tap("doubleBtn");
    visit.shoot("double-up");
    visit.tap("redBtn");
    visit.shoot("double-up-result");
    visit.waitForRest();
    visit.tap("settingsBtn");
    visit.shoot("settings");
}

void wheels(Album& album) {
    for (const char* name : {"game18", "game2", "game3", "game5", "game10", "game21"}) {
        MachineVisit visit(album, name);
        shootBonus(visit, visit.machine, 0.8);
    }
}

void tileGames(Album& album) {
    for (const char* name : {"game7", "game22"}) {
        // One prize lies high on the screen and one low.
        for (const double draw : {0.3, 0.9}) {
            MachineVisit visit(album, name);
            shootBonus(visit, visit.machine, draw);
        }
    }
}

void extremes(Album& album) {
    Visit visit(album);
    visit.profile.score.save(19'600'000'000);
    visit.profile.piggyAmount.save(1'960'000'000);
    visit.profile.adStatus.save("yesAd");
    visit.profile.totalTicket.save(999);
    visit.enterLobby();
    visit.shoot("lobby");
    visit.shell().run().highMode = true;

    slotMachine& machine = visit.openMachine("game18");
    for (const Credits boost : {LEVEL_BOOST_REWARD_CODE, DOUBLE_WIN_REWARD_CODE}) {
        visit.shell().displayIncentivizedAd(0, boost, machine);
        visit.watchVideo();
    }
    visit.game.wait(20s);
    visit.tap("betMax_btn");
    spinToWin(visit, machine);
    visit.shoot("counting", 2s);
    visit.tap("spin_btn");
    visit.waitForRest();
    visit.shoot("paid");
    visit.tap("doubleBtn");
    visit.shoot("double-up");
    visit.tap("redBtn");
    visit.waitForRest();
    shootBonus(visit, machine, 0.8);
}

void filmSpin(Album& album) {
    MachineVisit visit(album, "game1");
    visit.startSpin(stopsAt({1, 2.5, 3}));
    // Follows the tap directly: 1800 ms over 18 pictures is one every 100 ms, the first 100 ms
    // into the spin.
    visit.film(1800ms);
}

void filmRespin(Album& album) {
    MachineVisit visit(album, "game18");
    visit.startSpin(stopsAt({2, 0, 3}));
    visit.film(5400ms);
}

void filmWin(Album& album) {
    MachineVisit visit(album, "game18");
    spinToWin(visit, visit.machine);
    visit.film(2700ms);
}

void filmNudge(Album& album) {
    MachineVisit visit(album, "game6");
    visit.startSpin(stopsAt({0.5, 2.5, 3.5}));
    // Skips the start of the spin, so the 18 pictures cover the time from 1.6 s to 3.7 s after the
    // tap.
    visit.game.wait(1600ms);
    visit.film(2100ms);
}

void filmWheel(Album& album) {
    MachineVisit visit(album, "game18");
    spinToBonus(visit, visit.machine);
    visit.waitFor("spinBtn");
    visit.game.wait(1s);
    visit.tap("spinBtn");
    visit.film(9s);
}

} // namespace quellory::gallery
