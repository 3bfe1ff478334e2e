/*
 * Readable text for credits, colours and logged events in GoogleTest's failure messages, through
 * PrintTo overloads that it finds by the namespace of their argument.
 */
#pragma once

#include "common/Credits.h"
#include "host/EventLog.h"
#include "platform/Colour.h"

#include <ostream>

namespace quellory {

// How a failed expectation shows the game's values.

inline void PrintTo(Credits credits, std::ostream* out) {
    *out << credits.digits();
}

// The unary plus turns a channel into an int; a byte would be written as a character.
inline void PrintTo(Colour colour, std::ostream* out) {
    *out << "rgb(" << +colour.red << ", " << +colour.green << ", " << +colour.blue << ")";
}

inline void PrintTo(const EventLog::Event& event, std::ostream* out) {
    *out << event.kind << " " << event.name;
}

} // namespace quellory
