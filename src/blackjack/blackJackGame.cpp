/*
 * Leads a hand through its phases with timers, button taps and landing cards. The deal charges the
 * bet, draws the opening cards and lets them fly; the reveal opens the player's turn, and a stay,
 * a bust or a blackjack hands over to the dealer. The dealer's step repeats itself as each drawn
 * card lands, until the settlement pays out and betting opens again. The card arrays hold the
 * truth of the hand, and the seats and chips merely show it.
 */
#include "blackjack/blackJackGame.h"

#include "common/CreditsText.h"
#include "common/outOfCredits.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace quellory {

using namespace blackjack;

namespace {

constexpr Duration DEAL_INTERVAL = 500ms;
// Four cards leave 500 ms apart and fly for one second each, so the last has landed before the
// reveal.
constexpr Duration REVEAL_DELAY = 4s;
/// For the player to take in a bust or a blackjack.
constexpr Duration DEALERS_PAUSE = 1s;
constexpr Duration RESULT_PAUSE = 2s;
constexpr Credits SMALLEST_PAYOUT_STEP = 10;
constexpr int HANDS_PER_INTERSTITIAL = 5;

/// The felt gives odds "to 1", which leave the stake out.
Variables printedRules() {
    // A win credits 2 bets with the stake in it, so the felt reads 1; a winning 21 credits 3 and
    // reads 2.
    return {{"winOdds", std::to_string(WIN_FACTOR - 1)},
            {"twentyOneOdds", std::to_string(WINNING_21_FACTOR - 1)},
            {"insuranceFactor", std::to_string(INSURANCE_FACTOR)},
            {"drawsTo", std::to_string(DEALER_STANDS_ON - 1)},
            {"standsOn", std::to_string(DEALER_STANDS_ON)}};
}

} // namespace

blackJackGame::blackJackGame(Stage& stage, Shell& shell)
    : Screen(stage, "blackJackGame", printedRules()), prnt_(shell), profile_(shell.landscapeSharedObject()),
      dealBtn_(child("dealBtn")), plusBtn_(child("plusBtn")), minusBtn_(child("minusBtn")), hitBtn_(child("hitBtn")),
      stayBtn_(child("stayBtn")), totalCredits_(child<TextField>("totalCredits")),
      playerBet_(child<TextField>("playerBet")), winText_(child<TextField>("winText")),
      player_(*this, {.side = "player", .cardsY = 410, .winLostY = 460, .bjTextY = 530}),
      dealer_(*this, {.side = "dealer", .cardsY = 80, .winLostY = 130, .bjTextY = 100}), chips_(*this),
      insurance_(*this, chips_), countUp_(*this, profile_, SMALLEST_PAYOUT_STEP, [this] { showCredits(); }) {
    onAddedToStage([this] { blackJackOnStage(); });
}

void blackJackGame::addOnEnterFrame(Credits amount) {
    countUp_.add(amount);
    countUp_.start();
}

void blackJackGame::playOut() {
    // Set before the hand is played out, because checkWin() may run during that and must then skip
    // the ad pacing.
    leaving_ = true;
    stage().playOut(*this, [this] { return phase_ == Phase::dealing || phase_ == Phase::dealersTurn; });
    // Comes last, so that a payout from the hand just played out is counted up too.
    countUp_.finishNow();
}

void blackJackGame::blackJackOnStage() {
    if (prnt_.isDevice()) {
        onKey([this](Key key) { handleKeys(key); });
    }
    dealBtn_.onTap([this] { dealTheCard(); });
    plusBtn_.onTap([this] { makeBet(+1); });
    minusBtn_.onTap([this] { makeBet(-1); });
    hitBtn_.onTap([this] { hitCard(); });
    stayBtn_.onTap([this] { playerStay(); });
    child("dealDeck").gotoAndStop("Back");
    initSet();
    manageTextAndChip();
    showCredits();
    enter(Phase::betting);
}

void blackJackGame::handleKeys(Key key) {
    if (key == Key::back) {
        prnt_.openLobby(*this, false);
    }
}

void blackJackGame::enter(Phase phase) {
    phase_ = phase;
    // In the dealing, dealer's and settled phases neither group shows, which keeps the bet as it
    // was charged.
    dealBtn_.visible = plusBtn_.visible = minusBtn_.visible = phase == Phase::betting;
    hitBtn_.visible = stayBtn_.visible = phase == Phase::playersTurn;
}

void blackJackGame::showCredits() {
    setText(totalCredits_, profile_.balance());
}

void blackJackGame::makeBet(int steps) {
    bet_.setBet(steps);
    manageTextAndChip();
    stage().playSound("bjBet");
}

void blackJackGame::manageTextAndChip() {
    playerBet_.setText(bet_.label());
}

// The deal.

void blackJackGame::dealTheCard() {
    // The old hand lies on the felt until this point, and it is cleared even if the balance turns
    // out too small.
    initSet();
    if (profile_.balance() < bet_.betAmount()) {
        // The phase stays at betting and nothing is charged, so the player can lower the bet or
        // deal again after a refill.
        add<outOfCredits>(prnt_, *this, [this](Credits refill) { addOnEnterFrame(refill); });
        return;
    }
    profile_.charge(bet_.betAmount());
    showCredits();
    enter(Phase::dealing);
    setCard();
    repeat(static_cast<int>(card_.size()), DEAL_INTERVAL, [this] { dealCard(); });
    after(REVEAL_DELAY, [this] { showCard(); });
    chips_.placeBet(bet_.label());
    stage().playSound("bjChip");
}

void blackJackGame::initSet() {
    chips_.reset();
    player_.clear();
    dealer_.clear();
    cardNumber_ = 0;
    extraCard_ = 0;
}

void blackJackGame::setCard() {
    Random& random = stage().random();
    deck_ = Deck();
    // The opening hands are settled here, before a card flies; the flights and the reveal only
    // show them.
    playerCardArray_ = {deck_.draw(random), deck_.draw(random)};
    dealerCardArray_ = {deck_.draw(random), deck_.draw(random)};
}

void blackJackGame::dealCard() {
    // Cards 0 and 2 go to the player, 1 and 3 to the dealer.
    Seat& seat = cardNumber_ % 2 == 0 ? player_ : dealer_;
    card_.at(cardNumber_) = seat.addCard("card" + std::to_string(cardNumber_));
    ++cardNumber_;
    stage().playSound("bjCard");
}

void blackJackGame::showCard() {
    // Card 3, the hole card, stays face down until oppPlay().
    card_[0]->turnOver(playerCardArray_[0]);
    card_[1]->turnOver(dealerCardArray_[0]);
    card_[2]->turnOver(playerCardArray_[1]);
    // Before the total, since a blackjack ends the player's turn again at once.
    enter(Phase::playersTurn);
    showPlayerPoint();
    showDealerInitPoint();
}

void blackJackGame::showDealerInitPoint() {
    const CardRecord upCard = dealerCardArray_.front();
    dealer_.showTotal(shownTotal({upCard}));
    if (upCard.card == ACE) {
        insurance_.offer(bet_.betAmount());
    }
}

// The player's turn.

void blackJackGame::showPlayerPoint() {
    player_.showTotal(shownTotal(playerCardArray_));
    if (isBust(playerCardArray_)) {
        player_.showWinLost(Result::bust);
    } else if (isBlackjack(playerCardArray_)) {
        player_.showBlackjack();
    } else {
        // The hand is still open, so the buttons stay. That includes a 21 of three or more cards,
        // which waits for the player to stay.
        return;
    }
    enter(Phase::dealersTurn);
    after(DEALERS_PAUSE, [this] { oppPlay(); });
}

void blackJackGame::hitCard() {
    drawExtraCard(playerCardArray_, player_);
    showPlayerPoint();
    stage().playSound("bjHit");
}

void blackJackGame::playerStay() {
    enter(Phase::dealersTurn);
    oppPlay();
}

// The dealer's turn.

void blackJackGame::oppPlay() {
    // Runs again after each card the dealer draws, but turning a card that is face up does
    // nothing. After a player's bust it still reveals the hole card, and then goes straight to the
    // settlement.
    card_[3]->turnOver(dealerCardArray_[1]);
    showDealerPoint();
    // Ace and 5 show 16, so the dealer draws; a 10 leaves 16 again and calls for another card.
    if (dealerDraws(playerCardArray_, dealerCardArray_)) {
        dealerHit();
    } else {
        checkWin();
    }
}

void blackJackGame::showDealerPoint() {
    dealer_.showTotal(shownTotal(dealerCardArray_));
    if (isBlackjack(dealerCardArray_)) {
        dealer_.showBlackjack();
    }
}

void blackJackGame::dealerHit() {
    // The next decision waits until this card has landed, though the total below counts it at
    // once.
    drawExtraCard(dealerCardArray_, dealer_, [this] { oppPlay(); });
    showDealerPoint();
}

void blackJackGame::drawExtraCard(Hand& hand, Seat& seat, Action onLanded) {
    hand.push_back(deck_.draw(stage().random()));
    // Unlike the opening cards, this one flies face up. The counter runs on across both hands, so
    // the names differ within a deal.
    seat.addCard("tempCard" + std::to_string(extraCard_++), std::move(onLanded)).showFace(hand.back());
}

// The settlement.

void blackJackGame::checkWin() {
    const Settlement settlement = settle(playerCardArray_, dealerCardArray_);
    enter(Phase::settled);
    winText_.setText(std::string(settlement.winText));
    player_.showWinLost(settlement.player);
    dealer_.showWinLost(settlement.dealer);
    chips_.settleBet(settlement.player);
    // The insurance is settled whatever the result, which also closes an open offer. An insured
    // bet of 500 lost to a dealer's blackjack gives 500 * 0 + 1000.
    const Credits payout = bet_.betAmount() * settlement.factor + insurance_.settle(dealerCardArray_);
    if (payout > 0) {
        addOnEnterFrame(payout);
    }
    after(RESULT_PAUSE, [this] { enter(Phase::betting); });
    // The shell shows an interstitial of its own to a player who leaves.
    if (!leaving_) {
        paceAds();
    }
}

void blackJackGame::paceAds() {
    ++totalGamePlayed_;
    // The first hand of a round loads the interstitial and the fifth shows it. The count then
    // restarts, so the sixth hand loads the next.
    if (totalGamePlayed_ == 1) {
        prnt_.loadInterAds();
    } else if (totalGamePlayed_ == HANDS_PER_INTERSTITIAL) {
        totalGamePlayed_ = 0;
        prnt_.showInterAds();
    }
}

} // namespace quellory
