/// Dims the tools of a page whose turn it is not.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class GameItemOnScroll;

class GameItemOnScrollGroup final : public Component {
public:
    /// All the tools below this object when empty. Each has a button on or above it.
    std::vector<Ref<GameItemOnScroll>> gameItems;

    void CheckGroup();

    static void Describe(TypeTable<GameItemOnScrollGroup>& type);

private:
    void OnStart() override;
};

} // namespace wenla
