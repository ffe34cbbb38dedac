/// The older way of freeing an item's picture: a marker on its renderer, and the sweeper that it asks.
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace wenla {

class GamePack;

class DynamicSprite final : public Component {
public:
    /// The project path of the sprite's picture.
    std::string texturePath;
    // Kept with the picture from the older layout; nothing reads them.
    Vec2 size;
    bool useInBounds = false;
    std::vector<Ref<GamePack>> packs;
    std::string resString = "Assets/Resources/ItemSprites/";

    /// It is shown already, is built in, or can come from an older pack that is loaded.
    bool CheckMySpriteExist() const;
    bool FileExist() const;

    static void Describe(TypeTable<DynamicSprite>& type);

private:
    void OnDestroyed() override;
};

/// Sweeps unused assets once after each request. The first one stays for the whole run.
class DynamicUnloader final : public Component {
public:
    static inline RunValue<bool> needUnload;
    /// Seconds of the run before which no sweep is made but the first half second's. Nothing moves it.
    float lastCheck = 0;

    static void ConfirmNeedUnload() { needUnload = true; }
    static void Describe(TypeTable<DynamicUnloader>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    static inline Ref<DynamicUnloader> inst_;
};

} // namespace wenla
