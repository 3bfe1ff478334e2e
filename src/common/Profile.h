#pragma once

#include "common/Credits.h"
#include "platform/services/Store.h"

#include <optional>

namespace quellory {

/// One key of the profile, read and written as a `Value`: Credits, int, double, std::string or Date.
/// What is stored with another type, or is no finite number, counts as absent; a number beyond what
/// the key can hold is clamped.
template <class Value> class ProfileKey {
public:
    ProfileKey(Store& store, std::string key) : store_(store), key_(std::move(key)) {}

    std::optional<Value> get() const;
    Value valueOr(Value otherwise) const { return get().value_or(std::move(otherwise)); }

    /// Changes the value for this run; it lasts from the next flush on.
    void set(const Value& value);
    /// Changes the value and flushes.
    void save(const Value& value) {
        set(value);
        store_.flush();
    }
    void saveIfAbsent(const Value& value) {
        if (!get()) {
            save(value);
        }
    }

private:
    Store& store_;
    std::string key_;
};

/// The player's profile: everything that outlasts a run. It keeps no copy of anything, so all
/// screens always agree. Defaults are written by whoever first needs them.
class Profile {
    Store& store_;

public:
    explicit Profile(Store& store) : store_(store) {}

    ProfileKey<Credits> score{store_, "score"};
    ProfileKey<int> levelNumber{store_, "levelNumber"};
    /// Experience points towards the next level.
    ProfileKey<int> diamond{store_, "diamond"};
    ProfileKey<Credits> piggyAmount{store_, "piggyAmount"};
    ProfileKey<int> totalTicket{store_, "totalTicket"};
    /// "yesAd" or "noAd".
    ProfileKey<std::string> adStatus{store_, "adStatus"};
    /// "on" or "off"; absent means on.
    ProfileKey<std::string> soundStatus{store_, "soundStatus"};
    /// "on" or "off"; absent means on.
    ProfileKey<std::string> notificationStatus{store_, "notificationStatus"};
    /// When the daily wheel last showed.
    ProfileKey<Date> bonusOldDate{store_, "bonusOldDate"};
    ProfileKey<int> consecutiveDays{store_, "consecutiveDays"};
    /// When the next hourly bonus is due.
    ProfileKey<Date> lastPlayed{store_, "lastPlayed"};
    /// "rated" once the player has rated the app or declined for good.
    ProfileKey<std::string> ratedStatus{store_, "ratedStatus"};
    /// The progressive jackpot, in credits with two decimals.
    ProfileKey<double> progressive{store_, "progressive"};

    Credits balance() const { return score.valueOr(0); }
    /// Adds to the balance, and flushes.
    void pay(Credits amount) { score.save(balance() + amount); }
    /// Takes from the balance, and flushes. The caller has checked that the amount is there.
    void charge(Credits amount) { score.save(balance() - amount); }
};

} // namespace quellory
