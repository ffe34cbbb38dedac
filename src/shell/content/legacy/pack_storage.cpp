/*
 * Gets bundles from the cache or the network and keeps the list of known packs. The routines run
 * on one CoroutineRunner, which remembers the current request so that it can be aborted. Init
 * fills the list, checks it, loads the cached packs in turn and then calls back; before it,
 * lookups by name or index find nothing. A failed request reaches its caller as a none bundle or
 * as -1.
 */
#include "shell/content/legacy/pack_storage.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "shell/content/legacy/info_about_all_packs.h"

namespace wenla {

namespace {

/// The 128-bit hash on a manifest's sixth line, "Hash: 0123...".
std::optional<std::string> HashIn(std::string_view manifest) {
    constexpr int kHashLine = 5;
    constexpr std::size_t kHashDigits = 32;
    const std::vector<std::string> lines = Split(manifest, '\n');
    // A manifest with fewer than six lines, or without a colon on the sixth, has no hash.
    if (!HasIndex(lines, kHashLine) || !Contains(lines[kHashLine], ":")) {
        return std::nullopt;
    }
    const std::string hash = ToLower(Trim(lines[kHashLine].substr(lines[kHashLine].find(':') + 1)));
    // 128 bits make 32 hexadecimal digits. Anything longer, shorter or with other characters is
    // refused, because the result becomes the bundle's version.
    const bool isValid =
        hash.size() == kHashDigits && hash.find_first_not_of("0123456789abcdef") == std::string::npos;
    return isValid ? std::optional(hash) : std::nullopt;
}

Wait Answered(HttpHandle request) {
    return Until([request] { return request->IsDone(); });
}

} // namespace

PackStorage::CoroutineRunner& PackStorage::CoroutineRunner::Inst() {
    static Ref<CoroutineRunner> instance;
    if (!instance) {
        instance = World::Create("PackStorage.CoroutineRunner").Add<CoroutineRunner>();
        instance->Owner().KeepAcrossScenes();
    }
    return *instance;
}

Routine PackStorage::CoroutineRunner::LoadAssetBundleFromServerWithCache(BundleSource source,
                                                                         Callback<float> progress,
                                                                         Response response) {
    // This comes before the cache lookup, so a source that cannot be checked is not served from
    // the cache either.
    if (!source.CanBeChecked()) {
        Log::Warning("The bundle {} needs HTTPS or a digest", source.url);
        response(nullptr);
        co_return;
    }
    const double start = Time::Now();
    // A cached bundle is a request that is done at once.
    if (const Ref<PackBundle> cached = PackBundle::FromCache(source)) {
        // With a cached bundle there is no request to follow, so AbortDownload finds nothing to
        // stop.
        currDownload_ = nullptr;
        Log::Info("request.SendWebRequest(): {0}", Time::Now() - start);
        response(cached);
        co_return;
    }
    // The local handle keeps the loop on its own request even if another call replaces the shared
    // one.
    const HttpHandle request = currDownload_ = Device::Http().Get(source.url);
    while (!request->IsDone()) {
        // Progress is read once a frame, and the last value seen may fall short of 1, so only the
        // response tells the end.
        progress(request->Progress());
        co_await NextFrame();
    }
    currDownload_ = nullptr;
    Log::Info("request.SendWebRequest(): {0}", Time::Now() - start);
    // A successful request may still give none, when the archive fails its digest or cannot be
    // unpacked.
    response(request->Succeeded() ? PackBundle::FromDownload(source, request->Body()) : nullptr);
}

Routine PackStorage::CoroutineRunner::Orig_LoadAssetBundleFromServerWithCache(BundleSource source,
                                                                              Response response) {
    const HttpHandle manifest = Device::Http().Get(source.url + ".manifest");
    co_await Answered(manifest);
    const std::optional<std::string> hash = manifest->Succeeded() ? HashIn(manifest->Body()) : std::nullopt;
    if (!hash) {
        response(nullptr);
        co_return;
    }
    // The published hash replaces the given version, so a changed bundle gets a new cache folder
    // and an unchanged one is found again.
    source.version = *hash;
    co_await LoadAssetBundleFromServerWithCache(source, {}, response);
}

Routine PackStorage::CoroutineRunner::GetConntentLength(std::string url, Callback<int> response) {
    // A HEAD request brings the headers alone, so the size is known without fetching the content.
    const HttpHandle request = Device::Http().Head(url);
    co_await Answered(request);
    if (!request->Succeeded()) {
        Log::Warning("error request [{0}, {1}]", url, request->Error());
        response(-1);
        co_return;
    }
    // An absent or unreadable length gives the same -1 as a failed request, so the number alone
    // does not tell them apart.
    response(ParseInt(request->Header("Content-Length").value_or("")).value_or(-1));
}

void PackStorage::CoroutineRunner::AbortDownload() const {
    if (currDownload_) {
        currDownload_->Abort();
    }
}

PackStorage& PackStorage::Inst() {
    return PerRun<PackStorage>();
}

void PackStorage::Init(const Callback<>& onFinish) {
    // The test lets Init run twice without listing the pack twice; a second entry would fail the
    // check for repeated save codes. InfoAboutAllPacks must exist by now.
    if (const Ref<PackInfo> pack = InfoAboutAllPacks::Inst()->packInfo; !Contains(packs_, pack)) {
        packs_.push_back(pack);
    }
    // On this way out isInited stays false, yet the pack remains registered and can be looked up.
    if (!IsPackSettingsValid(packs_)) {
        return;
    }
    CoroutineRunner& runner = CoroutineRunner::Inst();
    runner.StartRoutine(runner.LoadCached(packs_, [this, onFinish] {
        Log::Info("pack0 {}", static_cast<bool>(packs_.front()->assetBundle));
        isInited = true;
        onFinish();
    }));
}

// The list is taken by value, so the routine keeps its own while it waits, even if the registry
// grows.
Routine PackStorage::CoroutineRunner::LoadCached(std::vector<Ref<PackInfo>> packs, Callback<> onFinish) {
    for (const Ref<PackInfo>& pack : packs) {
        // Skipping here keeps start-up off the network, because the loader would otherwise request
        // a pack that is not cached.
        if (!PackBundle::IsCached(pack->Source())) {
            continue;
        }
        co_await LoadAssetBundleFromServerWithCache(pack->Source(), {}, [pack](Ref<PackBundle> bundle) {
            if (bundle) {
                // The bundle is set directly, without the pack's listeners being told; they see it
                // when they next ask for progress.
                pack->assetBundle = std::move(bundle);
            }
        });
    }
    onFinish();
}

bool PackStorage::IsPackSettingsValid(const std::vector<Ref<PackInfo>>& packs) {
    bool valid = true;
    // It records a failure without stopping, and returns the condition so that a further check can
    // depend on it.
    const auto expect = [&](bool holds, std::string_view pattern, const auto&... details) {
        if (!holds) {
            Log::Error(pattern, details...);
            valid = false;
        }
        return holds;
    };
    std::vector<int> codes;
    for (int index = 0; index < Count(packs); ++index) {
        const PackInfo& pack = *packs[index];
        const std::string& name = pack.bundleName;
        expect(!name.empty(), "package with indx '{0}' has empty bundleName", index);
        expect(!pack.bundleUri().empty(), "package with name '{0}' has empty bundleUri", name);
        expect(pack.actualCachedVersion >= 0, "package with name '{0}' has invalid actualCachedVersion {1}",
               name, pack.actualCachedVersion);
        // Only valid codes are compared. Two packs left at -1 are each reported as invalid but not
        // as duplicates, while two with 7 get one message, for the second.
        if (expect(pack.saveCode > 0, "package with name '{0}' has invalid saveCode {1}", name,
                   pack.saveCode)) {
            expect(!Contains(codes, pack.saveCode),
                   "package with name '{0}' have saveCode {1} used in other package", name, pack.saveCode);
            codes.push_back(pack.saveCode);
        }
    }
    return valid;
}

Ref<PackInfo> PackStorage::GetPack(const std::string& name) const {
    for (const Ref<PackInfo>& pack : packs_) {
        if (pack->bundleName == name) {
            return pack;
        }
    }
    Log::Error("No bundle name {} in packs!", name);
    return {};
}

Ref<PackInfo> PackStorage::GetPack(int index) const {
    // Unlike the lookup by name, an index out of range gives none without a log entry.
    return HasIndex(packs_, index) ? packs_[index] : nullptr;
}

Ref<SoundClip> PackStorage::GetAudioClipFromPack(const std::string& name, std::string_view path) const {
    const Ref<PackInfo> pack = GetPack(name);
    return pack ? pack->GetAudioClip(path) : nullptr;
}

} // namespace wenla
