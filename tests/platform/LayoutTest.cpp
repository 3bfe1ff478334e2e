#include "harness/Harness.h"
#include "platform/AssetError.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace quellory {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A stage with a library of the test's own layouts.
class Layout : public testing::Test {
protected:
    void write(const std::string& symbol, const std::string& xml) {
        std::ofstream(folder_.path() / (symbol + ".xml")) << xml;
    }

    Clip& build(const std::string& xml) {
        write("screen", xml);
        write("textStyles", R"(<styles><plain font="Lato-Bold.ttf"/></styles>)");
        stage_.reset();
        Stage& lender = game_.stage();
        stage_.emplace(library_.emplace(folder_.path()), lender.artwork(), lender.sounds(), lender.random(), clock_);
        return stage_->root().add<Clip>("screen");
    }

    void step(int frames) {
        while (frames-- > 0) {
            stage_->step();
        }
    }

private:
    Harness game_;
    TemporaryFolder folder_;
    VirtualClock clock_{Date{}};
    std::optional<SymbolLibrary> library_;
    std::optional<Stage> stage_;
};

TEST_F(Layout, SymbolsNestWithPlaceholdersRepeatsAndContents) {
    write("tile", R"(<symbol width="40" height="20" label="none">
                       <text name="caption" x="5-{width}/2">{label}|{n}</text>
                       <clip name="inside"><contents/></clip>
                     </symbol>)");
    const Clip& screen = build(R"(<symbol><repeat count="3" dx="100">
                                    <clip symbol="tile" name="tile{n}" x="10" width="60" label="Win"><box name="dot{n}"/></clip>
                                  </repeat></symbol>)");
    EXPECT_EQ(screen.child("tile3").x, 210);
    EXPECT_EQ(screen.child<TextField>("tile2.caption").text(), "Win\n2");
    EXPECT_EQ(screen.child<TextField>("tile2.caption").x, -25);
    EXPECT_EQ(screen.child<DisplayObject>("tile3.inside.dot3").x, 0);
}

TEST_F(Layout, FramesChooseChildrenAndMoveThoseWithKeys) {
    Clip& screen = build(R"(<symbol frames="11" play="true">
                              <label name="lit" frame="9"/>
                              <clip name="lamp" on="9" until="10"/>
                              <clip name="ball"><key frame="1" x="0"/><key frame="11" x="100"/></clip>
                            </symbol>)");
    step(11 + 3);
    EXPECT_EQ(screen.frame(), 4);
    EXPECT_DOUBLE_EQ(screen.child("ball").toStage().tx, 30);
    EXPECT_FALSE(screen.child("lamp").shown());

    screen.gotoAndStop("lit");
    step(5);
    EXPECT_TRUE(screen.child("lamp").shown());
}

TEST_F(Layout, AMissingChildNamesTheSymbolAndTheChild) {
    const Clip& screen = build(R"(<symbol><box name="total"/></symbol>)");
    EXPECT_THAT([&] { screen.child("spin_btn"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("screen"), HasSubstr("spin_btn"))));
    EXPECT_THROW(screen.child<TextField>("total"), AssetError);
}

TEST_F(Layout, AFaultyLayoutNamesTheSymbolAndTheFault) {
    const std::pair<std::string, std::string> faults[] = {{R"(<picture src="no/such"/>)", "no/such"},
                                                          {R"(<clip symbol="ghost"/>)", "ghost"},
                                                          {R"(<box x="12px"/>)", "12px"},
                                                          {R"(<box colour="red"/>)", "red"},
                                                          {"<text>{unset}</text>", "unset"},
                                                          {"<circle/>", "circle"}};
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { build("<symbol>" + fault.first + "</symbol>"); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("screen"), HasSubstr(fault.second))));
    }
}

TEST_F(Layout, ATextShrinksJustEnoughNeverGrowsBackAndStopsAtTheSmallestSize) {
    auto& field =
        build(R"(<symbol><text name="total" size="30" width="104" height="40"/></symbol>)").child<TextField>("total");
    const auto sizeFor = [&](const std::string& text) {
        field.setText(text);
        field.shrinkToFit();
        return field.style().size;
    };
    EXPECT_EQ(sizeFor("100"), 30);
    // A digit of this font is 0.58 of its size wide.
    EXPECT_EQ(sizeFor("1234567890"), 17);
    EXPECT_EQ(sizeFor("100"), 17);
    EXPECT_EQ(sizeFor("1\n2\n3"), 11);
    EXPECT_EQ(sizeFor(std::string(500, '8')), TextField::SMALLEST_SIZE);
}

} // namespace

} // namespace quellory
