#pragma once

#include "engine/reference/ReferenceMachines.h"

namespace quellory {

// The machines beyond the engine's three. There is no number 12.

MachineDefinition game2();
MachineDefinition game3();
MachineDefinition game5();
MachineDefinition game6();
MachineDefinition game7();
MachineDefinition game8();
MachineDefinition game9();
MachineDefinition game10();
MachineDefinition game11();
MachineDefinition game13();
MachineDefinition game14();
MachineDefinition game15();
MachineDefinition game16();
MachineDefinition game17();
MachineDefinition game18();
MachineDefinition game19();
MachineDefinition game21();
MachineDefinition game22();

} // namespace quellory
