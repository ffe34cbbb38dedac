/// Content that may have to be downloaded first. For what is surely on the device, `Assets` loads at once.
#pragma once

#include "engine/assets/assets.h"
#include "engine/content/content_keys.h"
#include "engine/content/load_handle.h"

#include <cstdint>

namespace wenla {

/// Every job ends on a later frame, and first downloads whatever it lacks. A key that names nothing fails
/// it. A failure is not logged: it is the caller's to report.
class Catalogue {
public:
    /// The index is read at launch, so this only tells the caller, a frame later, that it is ready.
    static LoadHandle Initialize();

    /// The bytes still missing for all the keys together, with what they refer to. Answered at once.
    static std::int64_t DownloadSize(const ContentKeys& keys);
    static bool IsOnDevice(const ContentKeys& keys) { return DownloadSize(keys) == 0; }
    static LoadHandle Download(const ContentKeys& keys);
    /// Removes the keys' downloaded packs from the device. Built-in ones stay.
    static void ClearDownloads(const ContentKeys& keys);

    /// `T` is as for `Assets::Load`.
    template <class T>
    static AssetLoad<T> Load(const Address<T>& address) {
        return AssetLoad<T>(StartLoad(address, &LoadAs<T>));
    }
    template <class T>
    static AssetLoad<T> LoadAll(const std::vector<Address<T>>& addresses) {
        return AssetLoad<T>(StartLoad(addresses, &LoadAs<T>));
    }
    /// Within the call; none when it is not on the device.
    template <class T>
    static Ref<T> LoadNow(const Address<T>& address) {
        return Assets::Load<T>(address.key);
    }
    /// The result is the copy, a root object.
    static AssetLoad<SceneObject> Instantiate(const Address<SceneObject>& address);

    /// Ends after the new scene has replaced the old one and woken.
    static SceneLoad LoadScene(const std::string& key);
    /// Ends when the scene is ready; it replaces the old one only after `SceneLoad::Activate`.
    static SceneLoad PrepareScene(const std::string& key);

    /// For the engine's frame, before the scene changes.
    static void Update();

private:
    using Loader = Ref<Object> (*)(std::string_view key);

    template <class T>
    static Ref<Object> LoadAs(std::string_view key) {
        return Assets::Load<T>(key).GetObject();
    }
    static std::shared_ptr<CatalogueJob> StartLoad(const ContentKeys& keys, Loader load);
};

} // namespace wenla
