#include "harness/Harness.h"
#include "platform/display/ScrollWindow.h"

#include <gmock/gmock.h>

namespace quellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Input : public testing::Test {
protected:
    Clip& addTarget(DisplayObject& parent, const std::string& name, const Rect& area) {
        auto& target = parent.add<Clip>();
        target.name = name;
        target.area = area;
        target.onTap([this, name] { taps.push_back(name); });
        return target;
    }

    Harness game;
    Stage& stage = game.stage();
    DisplayObject& root = stage.root();
    std::vector<std::string> taps;
};

TEST_F(Input, TheTopmostShownObjectStopsATapEvenIfItDoesNotActOnIt) {
    addTarget(root, "below", {0, 0, 100, 100});
    auto& above = addTarget(root, "above", {0, 0, 100, 100});
    EXPECT_TRUE(game.tap("below"));
    EXPECT_THAT(game.tappable(), ElementsAre("above"));

    above.enabled = false;
    EXPECT_FALSE(game.tap("below"));
    above.visible = false;
    auto& cover = root.add<Clip>();
    cover.area = STAGE_AREA;
    EXPECT_TRUE(game.tap("below"));
    cover.solid = true;
    EXPECT_FALSE(game.tap("below"));
    EXPECT_THAT(game.tappable(), IsEmpty());
    EXPECT_THAT(taps, ElementsAre("above", "below"));
}

TEST_F(Input, TapsFollowScaleAndRotation) {
    auto& holder = root.add<Clip>();
    holder.moveTo({200, 200});
    holder.rotation = 90;
    holder.scaleX = 2;
    addTarget(holder, "arm", {0, -5, 50, 10});
    EXPECT_TRUE(game.tapAt({200, 295}));
    EXPECT_FALSE(game.tapAt({240, 200}));
    holder.scaleX = 0;
    EXPECT_FALSE(game.tapAt({200, 200}));
}

TEST_F(Input, WhatAMaskOrAWindowHidesTakesNoTaps) {
    auto& mask = addTarget(root, "mask", {0, 0, 50, 100});
    addTarget(root, "masked", {0, 0, 100, 100}).setMask(mask, MaskEdge::hard);
    auto& window = root.add<ScrollWindow>();
    window.area = {0, 200, 50, 100};
    addTarget(window, "inWindow", {0, 200, 100, 100});
    for (const Point point : {Point{25, 50}, {75, 50}, {25, 250}, {75, 250}}) {
        game.tapAt(point);
    }
    EXPECT_THAT(taps, ElementsAre("masked", "inWindow"));
}

TEST_F(Input, APressIsNoTapIfTheFingerLeavesOrTheObjectGoes) {
    addTarget(root, "left", {0, 0, 100, 100});
    addTarget(root, "right", {100, 0, 100, 100});
    stage.press({50, 50});
    EXPECT_FALSE(stage.release({150, 50}));

    auto& popUp = addTarget(root, "popUp", STAGE_AREA);
    stage.press({50, 50});
    popUp.remove();
    game.wait(FRAME_TIME);
    EXPECT_FALSE(stage.release({50, 50}));
}

TEST_F(Input, AHandlerMayRemoveItsOwnScreen) {
    auto& screen = root.add<Clip>();
    auto& button = addTarget(screen, "home", STAGE_AREA);
    button.onTap([&, farewell = std::string(100, 'x')] {
        screen.remove();
        button.onTap({});
        taps.push_back(farewell);
    });
    EXPECT_TRUE(game.tap("home"));
    EXPECT_THAT(taps, ElementsAre(std::string(100, 'x')));
    EXPECT_EQ(game.find("home"), nullptr);
}

TEST_F(Input, AKeyGoesOnlyToTheTopmostListener) {
    root.add<Clip>().onKey([&](Key) { taps.emplace_back("screen"); });
    auto& popUp = root.add<Clip>();
    popUp.onKey([&](Key) {
        taps.emplace_back("popUp");
        popUp.remove();
    });
    game.back();
    EXPECT_THAT(taps, ElementsAre("popUp"));
    game.back();
    EXPECT_THAT(taps, ElementsAre("popUp", "screen"));
}

} // namespace

} // namespace quellory
