/*
 * Turns amounts into display text and writes it to fields, shrinking each to fit.
 */
#include "common/CreditsText.h"

#include "platform/display/TextField.h"

namespace quellory {

std::string withThousands(Credits credits) {
    std::string text = credits.digits();
    // Works from the right, so inserted commas never shift the positions still to come: "1284500"
    // gets one at 4, then at 1.
    for (std::size_t end = text.size(); end > 3; end -= 3) {
        text.insert(end - 3, 1, ',');
    }
    return text;
}

std::string doubleDigitFormat(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

void setText(TextField& field, Credits credits) {
    field.setText(withThousands(credits));
    field.shrinkToFit();
}

void setProgressiveText(TextField& field, std::int64_t hundredths) {
    // 1000000001 splits into 10,000,000 and 1, which the padding turns into ".01".
    field.setText(withThousands(hundredths / 100) + "." + doubleDigitFormat(hundredths % 100));
    field.shrinkToFit();
}

} // namespace quellory
