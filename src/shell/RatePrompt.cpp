#include "shell/RatePrompt.h"

#include "platform/display/Stage.h"

namespace quellory {
namespace {

constexpr double OFFER_CHANCE = 0.3;

} // namespace

void RatePrompt::offer() {
    if (!context_.main.stage().random().chance(OFFER_CHANCE) || offered_ ||
        context_.profile.ratedStatus.get() == "rated") {
        return;
    }
    offered_ = true;
    ratePopUpPage_ = context_.main.add<Clip>("ratePage");
    ratePopUpPage_->visible = false;
    ratePopUpPage_->child("laterBtn").onTap([this] { ratePopUpPage_.remove(); });
    ratePopUpPage_->child("neverBtn").onTap([this] { closeForGood(); });
    ratePopUpPage_->child("reviewBtn").onTap([this] {
        context_.services.dialogs.openUrl(context_.services.settings.storePage);
        closeForGood();
    });
}

void RatePrompt::reveal() {
    if (ratePopUpPage_) {
        ratePopUpPage_->visible = true;
    }
}

void RatePrompt::closeForGood() {
    context_.profile.ratedStatus.save("rated");
    ratePopUpPage_.remove();
}

} // namespace quellory
