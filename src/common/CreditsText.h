#pragma once

#include "common/Credits.h"

namespace quellory {

class TextField;

/// "1,284,500".
std::string withThousands(Credits credits);
/// "07" for 7.
std::string doubleDigitFormat(std::int64_t number);

/// Writes a balance with its thousands. A field that had to shrink for it stays that small, so the
/// digits do not jump in size while they count.
void setText(TextField& field, Credits credits);
/// The same for a jackpot, given in hundredths of a credit: "10,000,000.01".
void setProgressiveText(TextField& field, std::int64_t hundredths);

} // namespace quellory
