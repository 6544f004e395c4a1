#pragma once

#include "Verolith/Scripts/Verolith.h"

#include <string>

// Chance from the system. The engine's seeded generators would give every player the same identifiers, and drawing
// from them would change the course of a seeded run.
namespace Tavrenn::Verolith {

/// A random (version 4) GUID in lower case.
std::string NewGuid();
/// From 0 to 1, both included.
float DrawChance();

}
