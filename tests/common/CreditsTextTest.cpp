/*
 * Writes amounts into a text field on the harness's stage and reads the formatted text back.
 */
#include "common/CreditsText.h"

#include "harness/Harness.h"

#include <gtest/gtest.h>

namespace quellory {
namespace {

TEST(CreditsText, GroupsThousandsAndKeepsAJackpotsHundredths) {
    Harness game;
    auto& field = game.stage().root().add<TextField>(TextStyle{.font = "Lato-Bold.ttf"});
    const std::pair<Credits, std::string> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {100'000, "100,000"}, {Credits::most(), "9,223,372,036,854,775,807"}};
    for (const auto& [credits, text] : cases) {
        setText(field, credits);
        EXPECT_EQ(field.text(), text);
    }
    // This amount counts hundredths: 1,000,000,005 is 10,000,000 whole and 5 hundredths, so the
    // zero before the 5 must survive.
    setProgressiveText(field, 1'000'000'005);
    EXPECT_EQ(field.text(), "10,000,000.05");
}

} // namespace

} // namespace quellory
