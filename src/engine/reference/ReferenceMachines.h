#pragma once

#include "engine/MachineDefinition.h"

namespace quellory {

// The three machines that come with the engine, and show how a definition is written.

MachineDefinition game1();
MachineDefinition game4();
MachineDefinition game20();

} // namespace quellory
