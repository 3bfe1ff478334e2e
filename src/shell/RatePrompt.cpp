/*
 * Asks for a rating in two steps: `offer` adds the page hidden, and `reveal`, called from the
 * splash screen's callback, makes it visible if it is there.
 */
#include "shell/RatePrompt.h"

#include "platform/display/Stage.h"

namespace quellory {
namespace {

constexpr double OFFER_CHANCE = 0.3;

} // namespace

void RatePrompt::offer() {
    // The draw is made on each call, and about 3 in 10 get past it.
    if (!context_.main.stage().random().chance(OFFER_CHANCE) || offered_ ||
        context_.profile.ratedStatus.get() == "rated") {
        return;
    }
    offered_ = true;
    ratePopUpPage_ = context_.main.add<Clip>("ratePage");
    ratePopUpPage_->visible = false;
    ratePopUpPage_->child("laterBtn").onTap([this] { handleRate(Answer::later); });
    ratePopUpPage_->child("neverBtn").onTap([this] { handleRate(Answer::never); });
    ratePopUpPage_->child("reviewBtn").onTap([this] { handleRate(Answer::review); });
}

void RatePrompt::reveal() {
    if (ratePopUpPage_) {
        ratePopUpPage_->visible = true;
    }
}

void RatePrompt::handleRate(Answer answer) {
    if (answer == Answer::review) {
        context_.services.dialogs.openUrl(context_.services.settings.storePage);
    }
    // A firm no is stored as "rated" too, because that word is all `offer` checks. Later stores
    // nothing, so another run may ask again.
    if (answer != Answer::later) {
        context_.profile.ratedStatus.save("rated");
    }
    ratePopUpPage_.remove();
}

} // namespace quellory
