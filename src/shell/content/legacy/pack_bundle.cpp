/*
 * Keeps unpacked archives on the device and reads pictures and sounds out of them. The address and
 * version of a source determine its folder, and a marker beside that folder tells whether it
 * counts as cached. FromDownload checks and unpacks an archive, then returns through FromCache, so
 * fresh and cached bundles are made in the same way.
 */
#include "shell/content/legacy/pack_bundle.h"

#include "engine/assets/assets.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/format.h"
#include "engine/core/sha256.h"
#include "engine/core/text_tools.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/sprite.h"

namespace wenla {

namespace {

constexpr std::string_view kCacheFolder = "BundleCache";

std::string FolderOf(const BundleSource& source) {
    // The line break keeps the two parts distinct: without it, "a1" with version "2" and "a" with
    // version "12" would share a folder.
    return Format("{}/{}", kCacheFolder, Sha256(source.url + '\n' + source.version));
}

/// Written last, so a folder that was left half unpacked does not count.
std::string MarkerOf(const BundleSource& source) {
    return FolderOf(source) + ".whole";
}

} // namespace

bool PackBundle::IsCached(const BundleSource& source) {
    return Device::Files().Exists(MarkerOf(source));
}

Ref<PackBundle> PackBundle::FromCache(const BundleSource& source) {
    return IsCached(source) ? Assets::Create<PackBundle>(FolderOf(source)) : nullptr;
}

Ref<PackBundle> PackBundle::FromDownload(const BundleSource& source, std::string_view archive) {
    // The check precedes any write, so a mismatch leaves the cache untouched. An empty digest
    // skips it.
    if (!source.sha256.empty() && Sha256(archive) != ToLower(source.sha256)) {
        return {};
    }
    DataFiles& files = Device::Files();
    const std::string archiveName = FolderOf(source) + ".zip";
    // Each step runs only if the one before it succeeded. The old folder goes first, so that its
    // files cannot mix with the new ones.
    if (files.Write(archiveName, archive) && files.Remove(FolderOf(source)) &&
        Device::Unzip(archiveName, FolderOf(source))) {
        files.Write(MarkerOf(source), "");
    }
    files.Remove(archiveName);
    return FromCache(source);
}

void PackBundle::ClearCache() {
    // This drops the bundles of all sources, markers included, since both lie under this folder.
    Device::Files().Remove(kCacheFolder);
}

std::string PackBundle::Read(std::string_view path) const {
    // A file that cannot be read becomes empty text, which LoadClip turns into none.
    return Device::Files().Read(Format("{}/{}", folder_, path)).value_or("");
}

Ref<Sprite> PackBundle::LoadSprite(std::string_view path) const {
    std::optional<Bitmap> pixels = DecodeBitmap(Read(path));
    return pixels ? Sprite::Create(Texture::Create(std::move(*pixels))) : nullptr;
}

Ref<SoundClip> PackBundle::LoadClip(std::string_view path) const {
    const std::string bytes = Read(path);
    return bytes.empty() ? nullptr : SoundClip::Create(Bytes(bytes.begin(), bytes.end()));
}

} // namespace wenla
