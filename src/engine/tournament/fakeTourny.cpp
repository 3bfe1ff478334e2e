/*
 * Runs the tournament as an endless cycle of timers on the panel: a wait of 30 seconds, a run of
 * 360, then the results during the next wait. The end of each timer starts the next, so both can
 * share secondsLeft_. The standings exist from startTourny to finaliseScore, and whatever reads
 * them must run in between. Each change of a score is followed by a ranking, which also redraws
 * the texts.
 */
#include "engine/tournament/fakeTourny.h"

#include "common/CreditsText.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <algorithm>
#include <utility>

namespace quellory {
namespace {

constexpr int WAIT_SECONDS = 30;
constexpr int RUN_SECONDS = 360;
constexpr int HURRY_SECONDS = 30;
constexpr Colour HURRY_COLOUR = Colour::hex(0xFF0000);
constexpr int SECONDS_PER_ROUND = 5;

constexpr Credits STARTING_POOL = 1000;
constexpr int MOST_POOL_GROWTH = 2100;
constexpr int MOST_ONLOOKERS = 10;
constexpr int WORST_PAID_RANK = 30;

std::string convertToHHMMSS(int seconds) {
    // Gives minutes and seconds, without hours: 95 splits into 1 and 35.
    return doubleDigitFormat(seconds / 60) + ":" + doubleDigitFormat(seconds % 60);
}

/// A quarter of the pool for the winner, a fifth for the second, and so on, to the nearest credit.
Credits prizeFor(int rank, Credits pool) {
    // Adding half a share before dividing rounds to the nearest: rank 4 of a pool of 1000 has 7
    // shares, and 2007 / 14 gives 143.
    const std::int64_t shares = rank + 3;
    return (2 * pool.amount() + shares) / (2 * shares);
}

} // namespace

// The initialisers look up children through panel_, and calmColour_ reads endsIn_, so both must
// stay declared ahead of what uses them. The colour is taken here, before a countdown can turn it
// red.
fakeTourny::fakeTourny(Clip& panel, PrizeHandler onPrize)
    : panel_(panel), onPrize_(std::move(onPrize)), firstSeconds_(field("firstSeconds")), endsIn_(field("endsIn")),
      totalPlayers_(field("totalPlayers")), firstScore_(field("firstScore")), secondScore_(field("secondScore")),
      thirdScore_(field("thirdScore")), finalRankText_(field("finalRankText")),
      finalPrize_(field("finalPrize")), tournyInside_{bindRow(1), bindRow(2), bindRow(3)},
      calmColour_(endsIn_.style().colour) {
    wait(Phase::firstWait);
}

TextField& fakeTourny::field(std::string_view name) const {
    return panel_.child<TextField>(name);
}

fakeTourny::Row fakeTourny::bindRow(int number) const {
    const Clip& window = panel_.child("tournyInside");
    return {window.child<TextField>("rank", number), window.child<TextField>("name", number),
            window.child<TextField>("score", number), window.child("photo", number)};
}

void fakeTourny::submitScore(Credits win) {
    // A win during a wait is dropped, not saved up for the next run.
    if (standings_) {
        standings_->addToPlayer(win.amount());
        sortScore();
    }
}

void fakeTourny::wait(Phase phase) {
    panel_.gotoAndStop(static_cast<int>(phase));
    secondsLeft_ = WAIT_SECONDS;
    firstSeconds_.visible = true;
    firstSeconds_.setText(std::to_string(secondsLeft_));
    const auto tick = [this] { firstSeconds_.setText(std::to_string(--secondsLeft_)); };
    panel_.repeat(WAIT_SECONDS, 1s, tick, [this] { startTourny(); });
}

void fakeTourny::startTourny() {
    // The standings and the pool must be fresh before submitFakeScore below, which ranks the one
    // and adds to the other.
    standings_.emplace();
    poolPrize_ = STARTING_POOL;
    secondsLeft_ = RUN_SECONDS;
    panel_.gotoAndStop(static_cast<int>(Phase::running));
    firstSeconds_.visible = false;
    // The last run left the text in the hurry colour.
    endsIn_.setColour(calmColour_);
    endsIn_.setText(convertToHHMMSS(secondsLeft_));
    submitFakeScore();
    const auto tick = [this] { countDown(); };
    panel_.repeat(RUN_SECONDS, 1s, tick, [this] { finaliseScore(); });
}

void fakeTourny::countDown() {
    // Counts down before testing, so rounds fall at 355, 350 and so on to 0: 72 of them, after the
    // one at the start.
    if (--secondsLeft_ % SECONDS_PER_ROUND == 0) {
        submitFakeScore();
    }
    if (secondsLeft_ <= HURRY_SECONDS) {
        endsIn_.setColour(HURRY_COLOUR);
    }
    endsIn_.setText(convertToHHMMSS(secondsLeft_));
}

void fakeTourny::submitFakeScore() {
    Random& random = panel_.stage().random();
    // The flag is never set again, so in later tournaments the opponents score at the very start.
    if (!std::exchange(firstUpdate_, false)) {
        standings_->raiseOpponents(random);
    }
    sortScore();
    // Grows after the texts are drawn, so the new pool shows from the next ranking on.
    poolPrize_ += random.roundedUpTo(MOST_POOL_GROWTH);
}

void fakeTourny::sortScore() {
    standings_->sortScore();
    showTopScores();

    // The window shows the player between two neighbours, except at either end of the field.
    const int players = standings_->size();
    const int finalRank = standings_->playerRank();
    // Leaves room for three rows. Of 250 players, rank 100 shows 99 to 101, rank 1 shows 1 to 3,
    // and rank 250 shows 248 to 250.
    int rank = std::clamp(finalRank - 1, 1, players - 2);
    for (const Row& row : tournyInside_) {
        const Standings::Entry& entry = standings_->atRank(rank);
        row.rank.setText("#" + std::to_string(rank));
        row.name.setText(std::string(entry.name));
        row.score.setText("PTS: " + std::to_string(entry.score));
        // Frame 2 marks the player. The increment comes after the comparison and must stay the
        // last use of rank in the loop.
        row.photo.gotoAndStop(rank++ == finalRank ? 2 : 1);
    }
    // Onlookers only swell the number shown and hold no rank. A player in last place sees none, so
    // that the rank equals the total.
    const int onlookers = finalRank == players ? 0 : panel_.stage().random().roundedUpTo(MOST_ONLOOKERS);
    totalPlayers_.setText(std::to_string(players + onlookers));
}

void fakeTourny::showTopScores() {
    // The first place shows the prize pool, not the leader's score.
    firstScore_.setText(poolPrize_.digits());
    secondScore_.setText(std::to_string(standings_->atRank(2).score));
    thirdScore_.setText(std::to_string(standings_->atRank(3).score));
}

void fakeTourny::finaliseScore() {
    const int finalRank = standings_->playerRank();
    const Credits prize = finalRank <= WORST_PAID_RANK ? prizeFor(finalRank, poolPrize_) : 0;
    finalRankText_.setText(std::to_string(finalRank));
    finalPrize_.setText(prize.digits());
    // Brings the pool on show up to the one the prize was worked out from, and has to come before
    // the standings go.
    showTopScores();
    standings_.reset();
    wait(Phase::results);
    if (prize > 0) {
        // Called last, when the panel is already in its next wait. Without a prize the handler
        // hears nothing.
        onPrize_(prize, finalRank);
    }
}

} // namespace quellory
