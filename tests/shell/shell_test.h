/// An engine with the game's types, and no content but what the test writes.
#pragma once

#include "game/game_types.h"
#include "support/engine_test.h"

namespace wenla {

class ShellTest : public EngineTest {
protected:
    ShellTest() { RegisterAllTypes(); }

    /// Something for listeners and holders to belong to.
    static SceneObject& Lasting(std::string name = "Test") {
        SceneObject& object = World::Create(std::move(name));
        object.KeepAcrossScenes();
        return object;
    }
};

} // namespace wenla
