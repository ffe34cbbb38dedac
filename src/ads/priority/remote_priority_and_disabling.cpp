/*
 * Decides which ad adapters are used, and in what order, from a list of ids fetched over the
 * network. `Process` starts the `Download` routine, which turns the answer into a `Ranking`. If no
 * usable answer comes, the saved list stands in, then the built-in one, and failing both, all
 * adapters in their given order. A slow download calls back twice, first `onTimeOut` with such a
 * fallback and later `onFinish` with the final result. A usable answer is saved, to serve as a
 * later fallback.
 */
#include "ads/priority/remote_priority_and_disabling.h"

#include "ads/ad_service_config.h"
#include "ads/i_ads_implementation.h"
#include "engine/assets/assets.h"
#include "engine/assets/basic_assets.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "engine/types/json_record.h"
#include "frame/config/app_static.h"

#include <algorithm>

namespace wenla {

namespace {

using List = RemotePriorityAndDisabling::List;
using Ranking = RemotePriorityAndDisabling::Ranking;
using Ids = std::vector<std::string>;

// Both are in seconds, but on different clocks: `TIMEOUT` is compared with summed frame time,
// `ABORT_TIMEOUT` with real time.
constexpr float TIMEOUT = 1;
constexpr float ABORT_TIMEOUT = 60;
constexpr std::string_view LOG_NAME = "RemotePriority";
constexpr std::string_view StoreFilePath = "RemotePriority.json";
constexpr std::string_view kListPath = "ads/ads.php";

// These texts go into both the link and the built-in file's name, so a change here needs a
// matching change in the server and the resource. A store without a row has an empty alias and so
// no link.
constexpr std::pair<StoreId, std::string_view> kAliases[] = {
    {StoreId::STORE_HUAWEI, "huawei"},    {StoreId::STORE_APPSTORE, "ios"},
    {StoreId::STORE_GOOGLEPLAY, "gp"},    {StoreId::STORE_YANDEX, "_yandex"},
    {StoreId::STORE_DISTRIBUTION, "_gd"}, {StoreId::STORE_CRAZY, "_crazy"}};

constexpr std::pair<GameTypeId, std::string_view> kGameTypeAliases[] = {{GameTypeId::DressUp, "dressup"},
                                                                        {GameTypeId::Quest, "other"}};

struct InfoFile {
    // Optional, to tell a missing list from an empty one: an empty list is valid and removes every
    // adapter.
    std::optional<Ids> ads_priority;

    static void Describe(TypeTable<InfoFile>& type) { type.Field("ads_priority", &InfoFile::ads_priority); }
};

template <class... Args>
void Say(LogLevel level, std::string_view pattern, const Args&... args) {
    Log::Write(level, "{} - {}", {LOG_NAME, Format(pattern, args...)});
}

std::string_view AliasOf(StoreId store) {
    const auto found = std::find_if(std::begin(kAliases), std::end(kAliases),
                                    [&](const auto& row) { return row.first == store; });
    return found == std::end(kAliases) ? "" : found->second;
}

std::string ResourcesFilePath() {
    return "RemotePriority/" + RemotePriorityUriProvider::GetFileNameWithoutXtFor(TargetStore::StoreId());
}

std::optional<std::string> BuiltInText() {
    const Ref<TextAsset> resource = Assets::Load<TextAsset>(ResourcesFilePath());
    return resource ? std::optional(resource->text) : std::nullopt;
}

/// A record without the list is as useless as malformed text.
std::optional<Ids> Parse(const std::optional<std::string>& text, std::string_view complaint) {
    // Null text is treated as empty and gives no ids. The complaint is kept for text that was
    // there but held no list.
    std::optional<Ids> ids = FromJson<InfoFile>(text.value_or("")).value_or(InfoFile()).ads_priority;
    if (text && !ids) {
        Say(LogLevel::Error, complaint, *text);
    }
    return ids;
}

// A comma follows each item, the last included: ids a and b under "APPLY:" give "APPLY: (2) [a, b,
// ]".
std::string ListToString(std::string_view description, const Ids& items) {
    std::string text = Format("{} ({}) [", description, items.size());
    for (const std::string& item : items) {
        text += item + ", ";
    }
    return text + ']';
}

Ids NamesOf(const List& implementations) {
    Ids names;
    for (const Ref<IAdsImplementation>& implementation : implementations) {
        names.push_back(implementation->ImplId());
    }
    return names;
}

// Starts with every adapter as removed and moves those named into `used`, in the order of the ids.
// With AdMob, Kidoz and EngineAds given, the ids "kidoz_standalone", "admob" rank Kidoz before
// AdMob and leave EngineAds removed.
Ranking RemoveUnusedAndSort(const List& all, const Ids& ids) {
    Say(LogLevel::Info, "{}", ListToString("APPLY:", ids));
    Ranking ranking{.used = {}, .removed = all};
    for (const std::string& id : ids) {
        // Ids are matched against `PriorityId`, while the log lines below list `ImplId`; the two
        // differ, as in "admob" and the enum's name.
        const auto named =
            std::find_if(all.begin(), all.end(), [&](const auto& each) { return each->PriorityId() == id; });
        if (named == all.end()) {
            // An unknown id is logged and skipped, and the rest of the list still counts. A
            // repeated id finds its adapter already gone from `removed`, so it is not ranked
            // twice.
            Say(LogLevel::Error, "RemotePriority ERROR: '{}' is not finded in implementations!", id);
        } else if (RemoveFirst(ranking.removed, *named)) {
            ranking.used.push_back(*named);
        }
    }
    Say(LogLevel::Info, "{}", ListToString("USED:", NamesOf(ranking.used)));
    Say(LogLevel::Info, "{}", ListToString("REMOVED:", NamesOf(ranking.removed)));
    return ranking;
}

Ranking RankByExistingList(const List& all) {
    std::optional<Ids> ids = Parse(Device::Files().Read(StoreFilePath), "Can't parse SAVED json file '{}'");
    // Reached when the saved list is absent and also when it cannot be parsed.
    if (!ids) {
        ids = Parse(BuiltInText(), "Can't parse RESOURCE's json file '{}'");
    }
    return ids ? RemoveUnusedAndSort(all, *ids) : Ranking{.used = all, .removed = {}};
}

/// No answer at all, an answer that refuses, or one whose body was lost on the way.
std::string_view ResultName(const HttpRequest& request) {
    if (request.Status() == 0) {
        return "ConnectionError";
    }
    return request.Status() < 200 || request.Status() >= 300 ? "ProtocolError" : "DataProcessingError";
}

std::optional<Ids> TakeAnswer(const HttpRequest& request) {
    if (!request.Succeeded()) {
        Say(LogLevel::Error, "DOWNLOAD ERROR: request.result={0}", ResultName(request));
        return std::nullopt;
    }
    // Parsed before it is written, so that an unusable answer does not replace the last good list.
    std::optional<Ids> ids = Parse(request.Body(), "Can't parse DOWNLOADED json file '{}'");
    if (ids) {
        Device::Files().Write(StoreFilePath, request.Body());
    }
    return ids;
}

// The parameters are taken by value because the routine goes on after `Process` has returned.
// `onFinish` is called once on each path, and last.
Routine Download(List all, std::string link, RemotePriorityAndDisabling::Answer onTimeOut,
                 RemotePriorityAndDisabling::Answer onFinish) {
    // Puts at least a frame between the start and any callback, even when there is no link and the
    // result is ready at once.
    co_await NextFrame();
    if (link.empty()) {
        onFinish(RankByExistingList(all));
        co_return;
    }
    const HttpHandle request = Device::Http().Get(link);
    // Real time counts from the request and includes the wait for a connection below. `elapsed`
    // begins only once online, so being offline does not bring on the fallback.
    const double start = Time::Real();
    co_await Until(Device::IsOnline);
    // Serves as both the result and the mark that `onTimeOut` has been called, which keeps that
    // call to one. If the download then fails, `onFinish` gets the same ranking again.
    std::optional<Ranking> fallBack;
    float elapsed = 0;
    while (!request->IsDone()) {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (elapsed > TIMEOUT && !fallBack) {
            Say(LogLevel::Error, "downloading is very long! We must confirm init system! Downloading will be "
                                 "continued and finished!");
            fallBack = RankByExistingList(all);
            onTimeOut(*fallBack);
        }
        // Aborting does not leave the loop; that happens when the request reports itself done,
        // after which it is judged like any other answer.
        if (Time::Real() - start > ABORT_TIMEOUT) {
            request->Abort();
        }
    }
    Say(LogLevel::Info, "downloading time={0}", elapsed);
    if (const std::optional<Ids> ids = TakeAnswer(*request)) {
        onFinish(RemoveUnusedAndSort(all, *ids));
    } else {
        onFinish(fallBack ? *fallBack : RankByExistingList(all));
    }
}

} // namespace

// An empty result tells `Download` to make no request. For Google Play the endpoints "x" and "x/"
// both give "x/ads/ads.php?id=", the app's id and "&store=gp".
std::string RemotePriorityUriProvider::GetLink(std::string_view endpoint, StoreId store) {
    return endpoint.empty() || AliasOf(store).empty()
               ? ""
               : Format("{}{}{}?id={}&store={}", endpoint, endpoint.ends_with('/') ? "" : "/", kListPath,
                        AppStatic::UniqueAppId, AliasOf(store));
}

std::string_view RemotePriorityUriProvider::GameTypeAlias(GameTypeId gameType) {
    const auto found = std::find_if(std::begin(kGameTypeAliases), std::end(kGameTypeAliases),
                                    [&](const auto& row) { return row.first == gameType; });
    return found == std::end(kGameTypeAliases) ? "" : found->second;
}

// Google Play gives "remotePriority_gp". An alias with its own underscore doubles it, as in
// "remotePriority__yandex", and the resource has to be named the same way.
std::string RemotePriorityUriProvider::GetFileNameWithoutXtFor(StoreId store) {
    return Format("remotePriority_{}", AliasOf(store));
}

RemotePriorityAndDisabling& RemotePriorityAndDisabling::Inst() {
    static RemotePriorityAndDisabling inst;
    return inst;
}

// Writes the text unparsed; whether it holds a list is found out when `RankByExistingList` reads
// it.
void RemotePriorityAndDisabling::SaveToFile(const std::string& text) const {
    Device::Files().Write(StoreFilePath, text);
}

// Does without `Parse`, so that the check itself logs nothing and the caller words the message.
bool RemotePriorityAndDisabling::CheckResourceRemotePriorityFile() const {
    return FromJson<InfoFile>(BuiltInText().value_or("")).value_or(InfoFile()).ads_priority.has_value();
}

void RemotePriorityAndDisabling::Process(List all, std::string link, Component& host, Answer onTimeOut,
                                         Answer onFinish) const {
    // Only a warning: the built-in list is the last resort, and the download goes ahead without
    // it.
    if (!CheckResourceRemotePriorityFile()) {
        Say(LogLevel::Error, "Be carefull! 'Resources/{}.json' are not exist or not valid!",
            ResourcesFilePath());
    }
    host.StartRoutine(Download(std::move(all), std::move(link), std::move(onTimeOut), std::move(onFinish)));
}

} // namespace wenla
