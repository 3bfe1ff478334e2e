#pragma once

#include "drive/JsonForms.h"

namespace quellory {

class Stage;

/// The stops of the machine that is showing, read from where its strips are drawn.
Json reelsOn(Stage& stage);

/// The engine's evaluation of every three stops of the named machine, blanks included.
Json paysOf(const std::string& machine);

} // namespace quellory
