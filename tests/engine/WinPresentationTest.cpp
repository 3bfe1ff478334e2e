/*
 * A win is shown by clips that take the place of the winning symbols or blink over them, together
 * with a glaze, lights and a darkened background. The tests force a landing, step to chosen
 * moments and read alpha, scale, position and tint from the display objects. expectAllDark()
 * describes the state that must return when the show has run its course or the next spin begins.
 * Only the check across all machines starts the show directly, without a spin.
 */
#include "engine/EngineFixture.h"

#include "platform/display/Picture.h"

namespace quellory {
namespace {

class WinPresentationTest : public EngineFixture {
protected:
    static constexpr Duration PULSE_TIME = 2100ms;

    void spinUntilItShows(const StopIndexes& stops) {
        startSpin(stops);
        game.wait(SPIN_TIME);
    }

    std::array<bool, REEL_COUNT> alive() {
        // A clip counts as alive while it can be seen at all, so a half-faded one still does.
        return {game.get("animation1").alpha > 0, game.get("animation2").alpha > 0, game.get("animation3").alpha > 0};
    }

    /// The picture that a reel's win clip shows above its glow, or null.
    const DisplayObject* winSymbol(int reel) const {
        const DisplayObject* topmost = nullptr;
        for (const auto& child : machine->child("animation", reel).children()) {
            if (child->shown() && dynamic_cast<const Picture*>(child.get()) != nullptr) {
                // Later children are drawn over earlier ones, so the last picture that is shown is
                // the one on top.
                topmost = child.get();
            }
        }
        return topmost;
    }

    void expectWinClipOverItsSymbol(int reel) {
        SCOPED_TRACE("reel " + std::to_string(reel));
        ASSERT_NE(onPayLine(reel), nullptr);
        ASSERT_NE(winSymbol(reel), nullptr);
        // Clip and symbol hang under different parents, so their positions and scales can be
        // compared only after both are brought to stage coordinates.
        const Matrix symbol = onPayLine(reel)->toStage();
        const Matrix clip = winSymbol(reel)->toStage();
        EXPECT_NEAR(clip.tx, symbol.tx, 0.01);
        EXPECT_NEAR(clip.ty, PAY_LINE_Y, 0.01);
        EXPECT_NEAR(clip.stretchX(), symbol.stretchX(), 0.001);
        EXPECT_EQ(winSymbol(reel)->name, onPayLine(reel)->name);
    }

    void expectAllDark() {
        EXPECT_EQ(alive(), (std::array{false, false, false}));
        EXPECT_FALSE(game.showing("lightBulb"));
        for (int reel = 1; reel <= 3; ++reel) {
            EXPECT_EQ(machine->child<DisplayObject>("reelWindow", reel).alpha, 1);
            EXPECT_FALSE(machine->child("glaze", reel).visible);
        }
    }
};

TEST_F(WinPresentationTest, OnEveryMachineAWinClipStartsExactlyOverItsSymbol) {
    for (const MachineEntry& entry : machineUnlockTable()) {
        const MachineDefinition definition = entry.define();
        // A highlight without a symbol has nothing that could be laid over the reel.
        if (!definition.highlight.showsSymbol) {
            continue;
        }
        open(entry.name);
        for (int cell = 0; cell < definition.maxSegments(); ++cell) {
            SCOPED_TRACE(definition.name + ", cell " + std::to_string(cell));
            for (int reel = 1; reel <= 3; ++reel) {
                // Each pass brings the next cell of the strip to the pay line, with all three
                // reels alike.
                machine->child("strip", reel).y = definition.thirdSpinLanding.anchor - cell * definition.cellHeight;
            }
            // The clips of the cell before must be cleared first, or the comparison could meet an
            // old symbol.
            machine->presentation().clear();
            machine->presentation().start({.shouldAnimate = {true, true, true}}, machine->reels().stops(), true);
            for (int reel = 1; reel <= 3; ++reel) {
                expectWinClipOverItsSymbol(reel);
            }
        }
    }
}

TEST_F(WinPresentationTest, ASmallWinPulsesItsOwnReelsSevenTimesUnderAGlaze) {
    // Reel 3 stands on a blank and reel 1 has no part in the win, so only the middle clip may run.
    spinUntilItShows({2, 5, 0.5});
    EXPECT_EQ(alive(), (std::array{false, true, false}));
    EXPECT_TRUE(game.showing("glaze2"));
    EXPECT_EQ(game.get("reelWindow1").alpha, 1);
    // The clip stands in for the symbol, so the reel beneath is hidden while its neighbours stay
    // in view.
    EXPECT_EQ(game.get("reelWindow2").alpha, 0);
    game.wait(1s);
    EXPECT_DOUBLE_EQ(game.get("animation2").scaleX, 1.1);
    EXPECT_DOUBLE_EQ(game.get("bgOverlay").alpha, 0.7);

    // Seven pulses of 2,100 ms make 14.7 s. One second has gone already, and this stops a single
    // frame short of the end.
    game.wait(7 * PULSE_TIME - 1s - FRAME_TIME);
    EXPECT_EQ(alive(), (std::array{false, true, false}));
    game.wait(FRAME_TIME);
    expectAllDark();
    EXPECT_EQ(game.get("bgOverlay").alpha, 0);
}

TEST_F(WinPresentationTest, ABigWinGrowsOutwardsInTheRulesColourUntilTheNextSpin) {
    spinUntilItShows(PAYS_150);
    game.wait(1s);
    EXPECT_DOUBLE_EQ(game.get("animation1").scaleX, 1.2);
    // The outer clips move apart as they grow: 66 and 414 both lie 174 from the middle at 240.
    EXPECT_DOUBLE_EQ(game.get("animation1").x, 66);
    EXPECT_DOUBLE_EQ(game.get("animation3").x, 414);
    EXPECT_EQ(game.get("bgOverlay").alpha, 0);
    EXPECT_EQ(game.get("lightBulb").tint, Tint::full(0x00FFFF));
    EXPECT_TRUE(game.showing("lightBulb"));
    EXPECT_FALSE(game.showing("glaze1"));
    EXPECT_FALSE(game.showing("colorOver"));

    startSpin(NO_WIN);
    expectAllDark();
    // Two more pulse lengths pass to show that nothing left over from the old win lights up again.
    game.wait(2 * PULSE_TIME);
    expectAllDark();
    EXPECT_EQ(game.get("bgOverlay").alpha, 1);

    spinUntilItShows(PAYS_150);
    // The last show was cut off while its clips were enlarged and moved, so this one must start
    // from their resting place and size.
    expectWinClipOverItsSymbol(1);
}

TEST_F(WinPresentationTest, ABlinkingWinLeavesTheReelsInViewForItsTwelveBlinks) {
    MachineDefinition definition = findMachine("game1")->define();
    definition.highlight = blinkHighlight(200ms);
    definition.winOverlayShown = true;
    open(std::move(definition));

    spinUntilItShows(PAYS_150);
    game.wait(400ms);
    EXPECT_NEAR(game.get("animation1").alpha, 0.5, 0.001);
    EXPECT_EQ(game.get("animation1").scaleX, 1);
    EXPECT_EQ(game.get("reelWindow1").alpha, 1);
    // Twelve blinks of 500 ms last 6 s. The 400 ms above and these 5,500 leave 100 ms, during
    // which the overlay must still be there.
    game.wait(11 * 500ms);
    EXPECT_TRUE(game.showing("colorOver"));
    game.wait(100ms);
    expectAllDark();
    EXPECT_FALSE(game.showing("colorOver"));
}

} // namespace
} // namespace quellory
