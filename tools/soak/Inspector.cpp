#include "soak/Inspector.h"

#include "blackjack/Card.h"
#include "engine/slotMachine.h"
#include "soak/Readings.h"

namespace quellory {
namespace {

/// The lobby and the table do not say when they rest, but no coin of theirs flies for this long.
constexpr Duration QUIET_TIME = 1500ms;

// What comes and goes on a screen at rest: a banner, a toast, the last hand, the lights of a win.
constexpr std::size_t SPARE_OBJECTS = 30;
constexpr std::size_t SPARE_TIMERS = 30;
constexpr std::string_view PASSING_SYMBOLS[] = {"bannerAd", "noVideoToast", "winLostMsg", "bjText"};

/// A passing symbol counts as one, whatever it is made of, so that little needs to be spared for it.
std::size_t objectsIn(const DisplayObject& object) {
    std::size_t count = 1;
    if (std::ranges::count(PASSING_SYMBOLS, object.name) == 0 &&
        dynamic_cast<const blackjack::Card*>(&object) == nullptr) {
        for (const auto& child : object.children()) {
            count += objectsIn(*child);
        }
    }
    return count;
}

void requireLittleMore(const std::string& what, std::size_t count, std::size_t& smallest, std::size_t spare) {
    smallest = std::min(smallest, count);
    if (count > smallest + spare) {
        throw std::runtime_error(what + " have grown from " + std::to_string(smallest) + " to " +
                                 std::to_string(count));
    }
}

} // namespace

void Inspector::inspect(const DisplayObject& screen) {
    const Credits balance = game_.profile().balance();
    if (balance < 0) {
        throw std::runtime_error("the balance is " + balance.digits());
    }
    if (atRest(screen)) {
        requireBalance();
        if (const Credits shown = numberAt(screen, "totalCredits"); shown != balance) {
            throw std::runtime_error(screen.name + " shows " + shown.digits() + " for " + balance.digits());
        }
    }
}

void Inspector::requireBalance() {
    ++tally_["check: balance"];
    if (const Credits balance = game_.profile().balance(); balance != ledger_.balance()) {
        throw std::runtime_error("the balance is " + balance.digits() + ", but stakes and awards come to " +
                                 ledger_.balance().digits());
    }
}

void Inspector::requireNoGrowth(const DisplayObject& screen) {
    ++tally_["check: growth"];
    const Census now{objectsIn(game_.stage().root()), game_.stage().timeline().liveTasks()};
    Census& smallest = smallestByScreen_.try_emplace(screen.name, now).first->second;
    requireLittleMore(screen.name + "'s display objects", now.objects, smallest.objects, SPARE_OBJECTS);
    requireLittleMore(screen.name + "'s timers", now.timers, smallest.timers, SPARE_TIMERS);
}

bool Inspector::atRest(const DisplayObject& screen) {
    const Duration now = game_.stage().timeline().now();
    if (const std::pair balances{game_.profile().balance(), ledger_.balance()}; balances != balances_) {
        balances_ = balances;
        unchangedSince_ = now;
    }
    const auto* machine = dynamic_cast<const slotMachine*>(&screen);
    return machine != nullptr ? machine->atRest() : now - unchangedSince_ >= QUIET_TIME;
}

} // namespace quellory
