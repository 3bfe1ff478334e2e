#pragma once

#include "common/PayoutCountUp.h"
#include "shell/ShellContext.h"
#include "shell/bonuses/Reminders.h"

namespace quellory {

/// The credits that the lobby hands out without play: the hourly bonus, the daily wheel and the
/// piggy bank. All three reach the balance through one count-up, which rounds up to a multiple of 50.
class LobbyBonuses {
public:
    explicit LobbyBonuses(const ShellContext& context);

    /// Gives the new lobby its badge.
    void checkHourlyBonus();
    /// Opens the wheel if it last showed a day or more ago.
    void checkDailyBonus();
    void showPiggyPage();
    /// Empties the piggy into the count-up or, if the lobby has been left meanwhile, into `payElsewhere`.
    void breakPiggy(const std::function<void(Credits)>& payElsewhere);

    /// Pays at once what is still flying or counting.
    void finishPayout();

private:
    void addDailyBonusPopUp();
    void showPiggyVideo();
    void closePiggyPage() { piggyPage_.remove(); }
    void createCoinAnimation(Credits amount, Point from);

    const ShellContext& context_;
    Reminders reminders_;
    PayoutCountUp countUp_;
    Ref<Clip> coinOnStage_;
    Ref<Clip> piggyPage_;
};

} // namespace quellory
