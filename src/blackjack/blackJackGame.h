#pragma once

#include "blackjack/BetLadder.h"
#include "blackjack/Chips.h"
#include "blackjack/Deck.h"
#include "blackjack/Insurance.h"
#include "blackjack/Seat.h"
#include "common/PayoutCountUp.h"
#include "common/Screen.h"
#include "common/Shell.h"

#include <array>

namespace quellory {

/// The blackjack table: one hand after another against the dealer, staked from the profile's
/// balance and paid into it. It leads each hand from the bet to the settlement and leaves the rules
/// to plain functions. The shell wires its home and settings buttons and fills its level display.
class blackJackGame final : public Screen {
public:
    blackJackGame(Stage& stage, Shell& shell);

    void addOnEnterFrame(Credits amount) override;
    /// A hand that waits for hit or stay cannot be played out, and its bet is lost.
    void playOut() override;

private:
    /// The phase alone decides which buttons show.
    enum class Phase { betting, dealing, playersTurn, dealersTurn, settled };

    void blackJackOnStage();
    void handleKeys(Key key);
    void enter(Phase phase);
    void showCredits();
    void makeBet(int steps);
    void manageTextAndChip();

    void dealTheCard();
    void initSet();
    void setCard();
    void dealCard();
    void showCard();
    void showDealerInitPoint();

    void showPlayerPoint();
    void hitCard();
    void playerStay();

    void oppPlay();
    void showDealerPoint();
    void dealerHit();
    void drawExtraCard(blackjack::Hand& hand, blackjack::Seat& seat, Action onLanded = {});

    void checkWin();
    void paceAds();

    Shell& prnt_;
    Profile& profile_;

    Clip& dealBtn_;
    Clip& plusBtn_;
    Clip& minusBtn_;
    Clip& hitBtn_;
    Clip& stayBtn_;
    TextField& totalCredits_;
    TextField& playerBet_;
    TextField& winText_;

    blackjack::Seat player_;
    blackjack::Seat dealer_;
    blackjack::Chips chips_;
    blackjack::Insurance insurance_;
    blackjack::BetLadder bet_;
    PayoutCountUp countUp_;

    Phase phase_ = Phase::betting;
    blackjack::Deck deck_;
    blackjack::Hand playerCardArray_;
    /// The up-card first, then the hole card.
    blackjack::Hand dealerCardArray_;
    /// The opening deal: the player's, the up-card, the player's, the hole card.
    std::array<Ref<blackjack::Card>, 4> card_;
    std::size_t cardNumber_ = 0;
    int extraCard_ = 0;
    /// Hands settled since the last interstitial.
    int totalGamePlayed_ = 0;
    bool leaving_ = false;
};

} // namespace quellory
