/*
 * Runs the insurance offer from its page to its payment. Accepting records the bet as the insured
 * amount, and settle() turns that into a payout once the dealer's hand is known.
 */
#include "blackjack/Insurance.h"

#include "common/CreditsText.h"
#include "platform/display/Stage.h"

#include <utility>

namespace quellory::blackjack {

void Insurance::offer(Credits bet) {
    insurancePage_ = table_.add<Clip>("insurePage", Variables{{"payout", withThousands(bet * INSURANCE_FACTOR)}});
    insurancePage_->child("insureBtn").onTap([this, bet] { insure(bet); });
    insurancePage_->child("noBtn").onTap([this] { removeInsurance(); });
}

Credits Insurance::settle(const Hand& dealer) {
    // Closes an offer that the player left unanswered.
    insurancePage_.remove();
    // Taking the amount also clears it, so the cover cannot carry into the next hand.
    const Credits insured = std::exchange(insuredAmount_, 0);
    if (insured == 0) {
        return 0;
    }
    const bool pays = isBlackjack(dealer);
    chips_.settleInsurance(pays);
    return pays ? insured * INSURANCE_FACTOR : 0;
}

void Insurance::insure(Credits bet) {
    chips_.placeInsurance();
    insuredAmount_ = bet;
    insurancePage_.remove();
}

void Insurance::removeInsurance() {
    insurancePage_.remove();
    table_.stage().playSound("bjHit");
}

} // namespace quellory::blackjack
