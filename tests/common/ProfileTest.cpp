/*
 * Puts raw values into a memory store and reads them back through the profile's typed entries, to
 * see which are clamped and which count as absent. The hourly clock works on the same profile and
 * gets its times as arguments, so nothing here waits.
 */
#include "common/Profile.h"

#include "common/HourlyClock.h"
#include "host/store/MemoryStore.h"

#include <gtest/gtest.h>

namespace quellory {
namespace {

class StoredProfile : public testing::Test {
protected:
    MemoryStore store;
    Profile profile{store};
};

TEST_F(StoredProfile, OddBalancesAreAbsentOrClamped) {
    // The first value is 2^53 + 1, which a double can't hold, so integers must not pass through
    // one. 0x1p63 is one above the largest amount.
    const std::pair<Store::Value, std::optional<Credits>> cases[] = {
        {std::int64_t{9'007'199'254'740'993}, 9'007'199'254'740'993},
        {1500.9, 1500},
        {std::int64_t{-5}, 0},
        {-1e300, 0},
        {0x1p63, Credits::most()},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::string("1500"), std::nullopt},
        {Date{}, std::nullopt}};
    for (const auto& [stored, read] : cases) {
        store.set("score", stored);
        EXPECT_EQ(profile.score.get(), read);
    }
}

TEST_F(StoredProfile, OtherKeysAreAbsentOrClampedToo) {
    store.set("levelNumber", 1e18);
    store.set("totalTicket", std::int64_t{-3});
    store.set("progressive", std::int64_t{10'000'000});
    store.set("bonusOldDate", Date::min());
    store.set("lastPlayed", std::int64_t{1});
    store.set("soundStatus", 0.0);
    EXPECT_EQ(profile.levelNumber.get(), 1'000'000);
    EXPECT_EQ(profile.totalTicket.get(), -3);
    EXPECT_EQ(profile.progressive.get(), 1e7);
    EXPECT_GT(profile.bonusOldDate.get(), Date(std::chrono::years(-10'000)));
    EXPECT_FALSE(profile.lastPlayed.get());

    // The stored 0.0 is no text and counts as absent, so "on" replaces it; "off" then finds a
    // value and changes nothing.
    profile.soundStatus.saveIfAbsent("on");
    profile.soundStatus.saveIfAbsent("off");
    EXPECT_EQ(store.flushed().at("soundStatus"), Store::Value("on"));
}

TEST_F(StoredProfile, TheBalanceStopsAtTheLargestAmount) {
    profile.score.set(Credits::most() - 1);
    profile.pay(500);
    EXPECT_EQ(profile.balance(), Credits::most());
    profile.pay(Credits::most() * 2);
    EXPECT_EQ(profile.balance(), Credits::most());
}

TEST_F(StoredProfile, TheHourlyBonusIsDueAtTheStartOfTheMinuteAnHourOn) {
    const Date noon{12h};
    HourlyClock clock(profile);
    EXPECT_TRUE(clock.isDue(noon));
    // The due time drops the seconds: 12:00:42.5 plus an hour is saved as 13:00:00, which leaves 7
    // minutes 5 seconds at 12:52:55.
    clock.restart(noon + 42'500ms);
    EXPECT_EQ(store.flushed().at("lastPlayed"), Store::Value(noon + 1h));
    EXPECT_EQ(clock.timeLeftText(noon + 52min + 55s), "07 : 05");
    EXPECT_FALSE(clock.isDue(noon + 1h - 1ms));
    EXPECT_TRUE(clock.isDue(noon + 1h));
    EXPECT_EQ(clock.timeLeftText(noon + 3h), "00 : 00");
}

} // namespace

} // namespace quellory
