/*
 * Lets a screen run without the real game around it. Most requests are just noted by name, in
 * order, and a test takes the list, which also empties it. The profile and the run state are real
 * objects that screen and test share, so a test can prepare them beforehand and read them
 * afterwards.
 */
#pragma once

#include "common/HourlyClock.h"
#include "common/Shell.h"
#include "platform/display/Stage.h"

#include <string>
#include <utility>
#include <vector>

namespace quellory {

/// A shell for testing one screen by itself. It only notes what it is asked.
class FakeShell final : public Shell {
public:
    // The profile works on the caller's store, and the stage is kept by reference, so both must
    // outlive the shell.
    FakeShell(Stage& stage, Store& store) : profile(store), stage_(stage) {}

    Profile profile;
    RunState state;
    // The answer to a request for a video. Set it to false to see how a screen copes without one;
    // the request is noted either way.
    bool videoReady = true;

    /// The calls since the last time, by name.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    Profile& landscapeSharedObject() override { return profile; }
    RunState& run() override { return state; }
    bool isDevice() const override { return true; }
    // Does real work and leaves no note: the clock restarts from the stage's time, so a test
    // checks the profile.
    void setTimeLeftForBonus() override { HourlyClock(profile).restart(stage_.now()); }

    bool displayIncentivizedAd(Credits before, Credits after, Screen& /*requester*/) override {
        calls_.push_back("video " + before.digits() + " " + after.digits());
        return videoReady;
    }

    void openLobby(Screen& /*screen*/, bool /*fromSettings*/) override { calls_.emplace_back("openLobby"); }
    void openSettingsPage(Screen& /*screen*/) override { calls_.emplace_back("openSettingsPage"); }
    void showLeaderBoard() override { calls_.emplace_back("showLeaderBoard"); }
    void remove2xTimer() override { calls_.emplace_back("remove2xTimer"); }
    void test1() override { calls_.emplace_back("test1"); }
    void hideBanner() override { calls_.emplace_back("hideBanner"); }
    void unHideBanner() override { calls_.emplace_back("unHideBanner"); }
    void loadInterAds() override { calls_.emplace_back("loadInterAds"); }
    void showInterAds() override { calls_.emplace_back("showInterAds"); }
    void adForMini(bool flag) override { calls_.emplace_back(flag ? "adForMini true" : "adForMini false"); }

private:
    Stage& stage_;
    std::vector<std::string> calls_;
};

} // namespace quellory
