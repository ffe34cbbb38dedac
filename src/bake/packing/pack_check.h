/// Reads all of a bake's documents the way the game will, before any of it is written.
#pragma once

#include <string>
#include <vector>

namespace wenla {

struct PackSet;

/// Nothing is woken. Gives the errors, and notes in the index which packs need which. It is a run of its
/// own, so it must not be called while an `Engine` exists.
std::vector<std::string> CheckPacks(PackSet& packs);

} // namespace wenla
