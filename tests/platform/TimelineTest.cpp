#include "harness/Harness.h"
#include "host/AssetFolder.h"
#include "platform/SoundChannel.h"

#include <gmock/gmock.h>

namespace quellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Timing : public testing::Test {
protected:
    /// An action that notes its name and the millisecond at which it runs.
    Action note(const std::string& name) {
        return [this, name] { notes.push_back(name + " " + std::to_string(game.stage().timeline().now() / 1ms)); };
    }

    Harness game;
    DisplayObject& object = game.stage().root().add<Clip>();
    std::vector<std::string> notes;
};

TEST_F(Timing, WithinAFrameTasksFireByDueTimeAndTiesInOrderOfStarting) {
    object.eachFrame(note("frame"));
    object.after(12ms, note("late"));
    object.tween({.x = 1, .duration = 10ms, .onComplete = note("tween")});
    object.after(10ms, note("timer"));
    object.every(7ms, note("tick"));
    game.wait(FRAME_TIME);
    EXPECT_THAT(notes, ElementsAre("tick 7", "tween 10", "timer 10", "late 12", "tick 14", "frame 16"));
}

TEST_F(Timing, ChainsDoNotDrift) {
    int linksLeft = 100;
    Action link = [&] {
        object.tween(
            {.x = object.x + 1, .duration = 7ms, .delay = 3ms, .onComplete = --linksLeft > 0 ? link : note("end")});
    };
    link();
    game.wait(2s);
    EXPECT_THAT(notes, ElementsAre("end 1000"));
    EXPECT_EQ(object.x, 100);
}

TEST_F(Timing, ACountedTimerKeepsItsCountWhenItsDelayGrows) {
    Timer timer;
    const auto tick = [&] {
        note("tick")();
        timer.lengthenDelay(5ms);
    };
    timer = object.repeat(3, 10ms, tick, note("done"));
    game.wait(1s);
    EXPECT_THAT(notes, ElementsAre("tick 10", "tick 25", "tick 45", "done 45"));
    EXPECT_FALSE(timer.running());
}

TEST_F(Timing, ATimerOfNoTicksOnlyCompletes) {
    object.repeat(0, 100ms, note("tick"), note("done"));
    game.wait(300ms);
    EXPECT_THAT(notes, ElementsAre("done 0"));
}

TEST_F(Timing, ATweenReadsItsStartAfterItsDelayAndEasesOutByDefault) {
    object.tween({.x = 200, .duration = 1s, .delay = 500ms});
    object.x = 100;
    game.wait(500ms);
    EXPECT_EQ(object.x, 100);
    game.wait(500ms);
    EXPECT_DOUBLE_EQ(object.x, 175);
}

TEST_F(Timing, AYoyoComesBackAndCompletesOnce) {
    object.tween(
        {.x = 100, .duration = 1s, .ease = ease::linear, .repeat = 3, .yoyo = true, .onComplete = note("done")});
    game.wait(1250ms);
    EXPECT_DOUBLE_EQ(object.x, 75);
    game.wait(5s);
    EXPECT_EQ(object.x, 0);
    EXPECT_THAT(notes, ElementsAre("done 4000"));
}

TEST_F(Timing, ANewerTweenTakesOverOnlyItsOwnProperties) {
    object.tween({.x = 100, .y = 100, .duration = 1s, .ease = ease::linear, .onComplete = note("both")});
    object.tween({.alpha = 0, .duration = 1s, .onComplete = note("emptied")});
    game.wait(500ms);
    object.tween({.x = 0, .alpha = 1, .duration = 1s, .ease = ease::linear});
    game.wait(500ms);
    EXPECT_DOUBLE_EQ(object.x, 25);
    EXPECT_EQ(object.y, 100);
    EXPECT_THAT(notes, ElementsAre("both 1000"));
}

TEST_F(Timing, OverwriteStopsRunningAndWaitingTweensWhereTheyAre) {
    object.tween({.x = 100, .duration = 1s, .ease = ease::linear, .onComplete = note("running")});
    object.tween({.y = 100, .duration = 1s, .delay = 1s, .onComplete = note("waiting")});
    object.after(255ms, [&] { object.tween({.alpha = 0, .duration = 1s, .overwrite = true}); });
    game.wait(3s);
    EXPECT_DOUBLE_EQ(object.x, 25.5);
    EXPECT_EQ(object.y, 0);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Timing, RemovalInsideAHandlerEndsAllThatTheObjectAndItsChildrenStarted) {
    auto& child = object.add<Clip>();
    const Ref<Clip> link = child;
    child.onRemovedFromStage(note("removed"));
    const auto removeAndCarryOn = [&] {
        object.remove();
        child.after(1ms, note("started too late"));
        object.add<Clip>().eachFrame(note("added too late"));
    };
    child.repeat(1, 5ms, removeAndCarryOn, note("completion"));
    child.after(5ms, note("same instant"));
    object.tween({.x = 1, .duration = 6ms, .onComplete = note("same frame")});
    game.wait(1s);
    EXPECT_THAT(notes, ElementsAre("removed 5"));
    EXPECT_FALSE(link);
    EXPECT_EQ(game.stage().timeline().liveTasks(), 0);
}

TEST_F(Timing, PlayingOutRunsOneScreenInSilenceAndNoTimePassesForTheRest) {
    bool busy = true;
    game.stage().root().after(1s, note("outside"));
    object.add<Clip>().after(5s, [&] {
        game.stage().playSound("bjBet");
        object.tween({.x = 9, .duration = 2s, .onComplete = [&] { busy = false; }});
    });
    game.stage().playOut(object, [&] { return busy; });
    EXPECT_EQ(object.x, 9);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(game.events("sound"), IsEmpty());

    game.wait(1s);
    game.stage().playSound("bjBet");
    EXPECT_THAT(notes, ElementsAre("outside 1000"));
    EXPECT_THAT(game.events("sound"), ElementsAre("bjBet"));
}

TEST_F(Timing, ALongPlayOutLetsGoOfFinishedTasksButNotOfTheOneThatBeganIt) {
    const auto heldByLinks = std::make_shared<int>();
    int linksLeft = 100;
    Action link = [&] {
        --linksLeft;
        object.after(1s, [&, heldByLinks] { link(); });
    };
    game.stage().root().after(1ms, [&, done = note("done")] {
        link();
        game.stage().playOut(object, [&] { return linksLeft > 0; });
        EXPECT_EQ(heldByLinks.use_count(), 3) << "the test, the first link and the waiting one";
        done();
    });
    game.wait(FRAME_TIME);
    EXPECT_THAT(notes, ElementsAre("done 1"));
}

TEST_F(Timing, ASoundCompletesAfterItsRealLengthUnlessItIsStopped) {
    constexpr std::uintmax_t bytesPerSecond = 176'400;
    const Duration length =
        Duration(1s) * std::filesystem::file_size(checkedAssetFolder() / "sounds/winSound1.wav") / bytesPerSecond;
    SoundChannel finishing(object);
    SoundChannel stopped(object);
    finishing.play("winSound1", note("finished"));
    stopped.play("winSound1", note("stopped"));
    game.wait(length - 2 * FRAME_TIME);
    stopped.stop();
    EXPECT_THAT(game.sounds().playing(), ElementsAre("winSound1"));
    EXPECT_THAT(notes, IsEmpty());
    game.wait(3 * FRAME_TIME);
    EXPECT_THAT(notes, ElementsAre(testing::StartsWith("finished")));
}

} // namespace

} // namespace quellory
