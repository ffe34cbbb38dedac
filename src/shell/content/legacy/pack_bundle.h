/// An older pack as it comes from its server: a ZIP archive of pictures and sounds, kept in a cache.
#pragma once

#include "engine/assets/asset.h"

namespace wenla {

class SoundClip;
class Sprite;

/// Which bundle, and how far it can be trusted.
struct BundleSource {
    std::string url;
    std::string version;
    /// Of the archive. Needed unless `url` is HTTPS.
    std::string sha256 = {};

    bool CanBeChecked() const { return url.starts_with("https://") || !sha256.empty(); }
};

/// Nothing in it is trusted: a file that is missing or damaged gives none.
class PackBundle final : public Asset {
public:
    explicit PackBundle(std::string folder) : folder_(std::move(folder)) {}

    static bool IsCached(const BundleSource& source);
    /// None unless that version of that address is cached.
    static Ref<PackBundle> FromCache(const BundleSource& source);
    /// Caches it. None when it does not match its digest or cannot be unpacked.
    static Ref<PackBundle> FromDownload(const BundleSource& source, std::string_view archive);
    static void ClearCache();

    /// From a PNG or a JPEG.
    Ref<Sprite> LoadSprite(std::string_view path) const;
    /// From Ogg Vorbis.
    Ref<SoundClip> LoadClip(std::string_view path) const;

    std::string Label() const override { return folder_; }

private:
    std::string Read(std::string_view path) const;

    std::string folder_;
};

} // namespace wenla
