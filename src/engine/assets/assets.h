/// Loads and shares assets and templates.
#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/component.h"

namespace wenla {

class Assets {
public:
    /// By id or address, at once. `T` is an asset type, `SceneObject`, or a component of a template's root.
    /// None when there is no such thing or it is not on the device. Broken content throws.
    template <class T>
    static Ref<T> Load(std::string_view key) {
        const Ref<Object> loaded = LoadObject(key);
        if (Ref<T> direct = loaded.As<T>()) {
            return direct;
        }
        const Ref<SceneObject> root = loaded.As<SceneObject>();
        return root ? root->Get<T>() : nullptr;
    }
    /// Every `T` whose address is in that folder, such as "CheatPanels".
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> all;
        for (const std::string& address : Store().Addresses(std::string(folder) + '/')) {
            if (Ref<T> loaded = Load<T>(address)) {
                all.push_back(std::move(loaded));
            }
        }
        return all;
    }
    static Ref<Object> LoadObject(std::string_view key);
    static bool Exists(std::string_view key) { return Store().IdOf(key).has_value(); }

    /// An asset made at run time. It is freed at the end of the first frame in which no `Ref` points to it.
    template <class T, class... Args>
    static Ref<T> Create(Args&&... args) {
        const Hold<T> asset = Make<T>(std::forward<Args>(args)...);
        Adopt(asset);
        return asset.Get();
    }
    static void Adopt(Hold<Asset> asset);
    /// Ends an asset made at run time at once: every `Ref` to it reads as none from here on, and it is freed
    /// at the end of the frame.
    static void Destroy(Asset& asset);

    /// At the end of this frame, frees the assets that nothing refers to. Templates stay.
    static void Sweep();
    static int LoadedCount();

    /// Loads a scene, template or asset without waking it, and runs its types' rules. Returns the errors.
    static std::vector<std::string> Check(std::string_view id);

    static AssetStore& Store();
    /// For the run. The store must outlive it.
    static void SetStore(AssetStore& store);
    /// For the engine's frame.
    static void EndFrame();
};

} // namespace wenla
