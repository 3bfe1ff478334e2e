/*
 * Decides when each free bonus is due and carries its credits to the lobby's balance. The badge
 * and the wheel report back through callbacks that add the amount to the shared count-up, send a
 * coin towards the balance and schedule a reminder; the coin's callback starts the count. The
 * piggy bank needs no coin and starts the count itself. The count-up draws through lobbyPage, so
 * finishPayout has to run while the lobby is still there.
 */
#include "shell/bonuses/LobbyBonuses.h"

#include "common/CoinFlight.h"
#include "common/CreditsText.h"
#include "common/RewardCodes.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "shell/bonuses/dailySpin.h"
#include "shell/bonuses/hourlyBonusMc.h"

namespace quellory {
namespace {

constexpr Credits SMALLEST_STEP = 50;
constexpr int LONGEST_STREAK = 5;

} // namespace

// The count-up never outlasts its lobby: leaving finishes it first.
LobbyBonuses::LobbyBonuses(const ShellContext& context)
    : context_(context), reminders_(context.services.notifications, context.profile),
      countUp_(context.main, context.profile, SMALLEST_STEP, [this] { context_.lobbyPage->showBalance(); }) {}

void LobbyBonuses::checkHourlyBonus() {
    context_.lobbyPage->add<hourlyBonusMc>(context_.profile, [this](Point badge) {
        createCoinAnimation(HOURLY_BONUS, badge);
        reminders_.scheduleHoulyNotification();
    });
}

void LobbyBonuses::checkDailyBonus() {
    Profile& profile = context_.profile;
    const Date now = context_.main.stage().now();
    const std::optional<Date> lastShown = profile.bonusOldDate.get();
    // With a streak of 3, a wheel shown 20 hours ago stays shut, one shown 30 hours ago opens with
    // a streak of 4, and one shown 50 hours ago opens with a streak of 1.
    if (lastShown && now - *lastShown < 24h) {
        return;
    }
    const bool nextDay = lastShown && now - *lastShown < 48h;
    const int streak = nextDay ? profile.consecutiveDays.valueOr(0) + 1 : 1;
    profile.bonusOldDate.set(now);
    // The day after a streak of 5 gives 6, which is saved as 1.
    profile.consecutiveDays.save(streak > LONGEST_STREAK ? 1 : streak);
    addDailyBonusPopUp();
}

void LobbyBonuses::addDailyBonusPopUp() {
    context_.main.add<dailySpin>([this](Credits prize) {
        countUp_.music().startWith("winSound2");
        createCoinAnimation(prize, STAGE_AREA.centre());
        reminders_.scheduleDailyNotification();
    });
}

void LobbyBonuses::showPiggyPage() {
    piggyPage_ = context_.main.add<Clip>("piggyMc");
    piggyPage_->child<TextField>("winningText").setText(withThousands(context_.profile.piggyAmount.valueOr(0)));
    piggyPage_->child("breakBtn").onTap([this] { showPiggyVideo(); });
    piggyPage_->child("cancelBtn").onTap([this] { closePiggyPage(); });
}

void LobbyBonuses::showPiggyVideo() {
    context_.adSelector.showVideo(0, PIGGY_BREAK_REWARD_CODE);
}

void LobbyBonuses::breakPiggy(const std::function<void(Credits)>& payElsewhere) {
    const Credits savings = context_.profile.piggyAmount.valueOr(0);
    // The piggy is emptied before its savings are paid, so breaking it again pays 0.
    context_.profile.piggyAmount.save(0);
    closePiggyPage();
    context_.main.stage().playSound("bankBreak");
    if (context_.lobbyPage) {
        countUp_.add(savings);
        countUp_.start();
    } else {
        payElsewhere(savings);
    }
}

void LobbyBonuses::createCoinAnimation(Credits amount, Point from) {
    countUp_.add(amount);
    // An amount that comes while a coin is on the stage joins the same count-up, and the one coin
    // starts the count for both.
    if (!coinOnStage_) {
        coinOnStage_ = flyCoin(context_.main, from, context_.lobbyPage->totalCredits(), [this] { countUp_.start(); });
    }
}

void LobbyBonuses::finishPayout() {
    // The coin goes first, so that it does not start a count that finishNow has already paid.
    coinOnStage_.remove();
    countUp_.finishNow();
}

} // namespace quellory
