/*
 * Drives one run of the app as a loop of pauses and random moves until the time is up or the game
 * ends. Each move ends in followScreen(), which notices a new screen, checks the balance and has
 * the bookkeeper watch it. Now and then findWayForward() taps until the screen can take a new
 * stake, which proves that play is not stuck and gives a comparable moment for the growth check.
 */
#include "soak/Sitting.h"

#include "engine/slotMachine.h"

namespace quellory {
namespace {

// The chances of the moves other than an aimed tap.
constexpr double BACK_CHANCE_PER_URGE = 0.03;
constexpr double BACK_CHANCE_IN_VIDEO = 0.2;
constexpr double STRAY_TAP_CHANCE = 0.08;
constexpr double CLOCK_CHANCE = 0.004;
constexpr double BACKGROUND_CHANCE = 0.004;
constexpr double WAY_FORWARD_CHANCE = 0.02;
constexpr double EXIT_CHANCE = 0.1;

// These are weights against the 1 of a plain button, and they also scale the chance of pressing
// Back.
constexpr double URGES_TO_LEAVE[] = {0.02, 0.2, 0.5, 2};
/// The first is no pause at all: two moves within one frame.
constexpr Duration LONGEST_PAUSES[] = {0ms, 100ms, 500ms, 2s, 2s, 4s, 4s, 8s};
constexpr Duration LONGEST_PAUSE_IN_VIDEO = 12s;
constexpr Duration LONGEST_CLOCK_MOVES[] = {1min, 2h, 72h};
constexpr Duration PATIENCE = 15min;

Duration upTo(Duration longest, Random& random) {
    return std::chrono::duration_cast<Duration>(longest * random.next());
}

// The lobby is recognised by name, as it need not be a Screen.
bool isScreen(const std::unique_ptr<DisplayObject>& object) {
    return object->name == "lobby" || dynamic_cast<Screen*>(object.get()) != nullptr;
}

} // namespace

Sitting::Sitting(const Harness::Options& options, const Store::Values& profile, Random& random, Ledger& ledger,
                 Tally& tally)
    : random_(random), ledger_(ledger), tally_(tally), game_(options) {
    for (const auto& [key, value] : profile) {
        game_.store().set(key, value);
    }
}

void Sitting::play(Duration time) {
    ledger_.note("move: start the app");
    game_.start();
    followScreen();
    while (!game_.ended() && timePlayed() < time) {
        pause();
        if (random_.chance(WAY_FORWARD_CHANCE)) {
            findWayForward();
        }
        makeMove();
    }
    // A video still playing has to be booked before the quit, or the final balance check would
    // miss what it pays.
    bookkeeper_.interrupting(game_.stage());
    game_.quit();
    inspector_.requireBalance();
}

void Sitting::makeMove() {
    // With an urge of 2, Back has a chance of 0.06 per move; with 0.02 only 0.0006. The chances
    // below apply only to what the earlier ones leave over.
    if (random_.chance(bookkeeper_.videoPlaying() ? BACK_CHANCE_IN_VIDEO : BACK_CHANCE_PER_URGE * urgeToLeave_)) {
        pressBack();
    } else if (random_.chance(CLOCK_CHANCE)) {
        moveClock();
    } else if (random_.chance(BACKGROUND_CHANCE)) {
        visitBackground();
    } else {
        tap(random_.chance(STRAY_TAP_CHANCE) ? finger_.anywhere() : finger_.onSomething(urgeToLeave_));
    }
    followScreen();
}

// A point that is empty, or where nothing handles taps, makes no move at all.
void Sitting::tap(std::optional<Point> point) {
    DisplayObject* button = point ? game_.stage().objectAt(*point) : nullptr;
    if (button != nullptr && button->handlesTaps()) {
        ++tally_["move: tap"];
        bookkeeper_.tap(*button, *point);
    }
}

void Sitting::pressBack() {
    ledger_.note("move: Back");
    bookkeeper_.interrupting(game_.stage());
    game_.back();
    // The question is held by value, since answering may clear the open one.
    if (const auto question = game_.question()) {
        game_.answer(random_.chance(EXIT_CHANCE) ? question->yes : question->no);
    }
}

void Sitting::moveClock() {
    const Duration distance = upTo(random_.oneOf(LONGEST_CLOCK_MOVES), random_);
    const bool forward = random_.evenChance();
    ledger_.note(forward ? "move: clock forward" : "move: clock back");
    game_.moveClock(forward ? distance : -distance);
}

void Sitting::visitBackground() {
    ledger_.note("move: to the background");
    game_.deactivate();
    pause();
    game_.activate();
}

void Sitting::pause() {
    // The inspection before the wait lets the inspector date a balance change from the move
    // itself. Seen only after a wait of 2 s, the change would look new, and the quiet time would
    // start over.
    inspector_.inspect(*screen_);
    game_.wait(upTo(bookkeeper_.videoPlaying() ? LONGEST_PAUSE_IN_VIDEO : random_.oneOf(LONGEST_PAUSES), random_));
    inspector_.inspect(*screen_);
}

void Sitting::followScreen() {
    // The reference is expected to become empty when its screen goes, so nothing is done while the
    // same screen stays.
    if (screen_) {
        return;
    }
    const auto& shown = game_.get("Main").children();
    if (std::ranges::count_if(shown, isScreen) != 1) {
        throw std::runtime_error("there is not exactly one screen");
    }
    screen_ = **std::ranges::find_if(shown, isScreen);
    ledger_.note("visit: " + screen_->name);
    // Checked before any stake can be made here, so a mismatch belongs to what came before this
    // visit.
    inspector_.requireBalance();
    if (auto* staked = dynamic_cast<Screen*>(screen_.get())) {
        bookkeeper_.watch(*staked);
    }
    urgeToLeave_ = random_.oneOf(URGES_TO_LEAVE);
}

// The time limit is measured on the game's timeline, not in real time. Tapping with an urge of 0
// rules out the leaving buttons, but a tap may still open another screen, hence the followScreen()
// in the loop.
void Sitting::findWayForward() {
    const Duration limit = timePlayed() + PATIENCE;
    while (!screenIsReady()) {
        if (timePlayed() > limit) {
            throw std::runtime_error("there is no way forward on " + screen_->name);
        }
        tap(finger_.onSomething(0));
        followScreen();
        pause();
    }
    inspector_.requireNoGrowth(*screen_);
}

// A button counts only if a hit test at its centre finds the button itself, so a pop-up lying over
// it means not ready. A machine must also be at rest; otherwise the lobby's blackjack button, or
// the table's deal and home buttons, decide.
bool Sitting::screenIsReady() {
    const auto takesTaps = [this](std::string_view name) {
        DisplayObject* button = screen_->find(name);
        return button != nullptr && button->handlesTaps() &&
               game_.stage().objectAt(Harness::centreOf(*button)) == button;
    };
    if (const auto* machine = dynamic_cast<slotMachine*>(screen_.get())) {
        return machine->atRest() && takesTaps("spin_btn") && takesTaps("lobbyBtn");
    }
    return takesTaps("blackJackBtn") || (takesTaps("dealBtn") && takesTaps("homeBtn"));
}

} // namespace quellory
