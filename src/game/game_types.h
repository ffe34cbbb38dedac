/// The one list of everything that the game adds to the engine.
#pragma once

namespace wenla {

/// Registers the engine's types, the game's types and its layers. Safe to call again.
void RegisterAllTypes();

} // namespace wenla
