/*
 * Gathers what the run has done to the outside world, and what its frames cost. The device report
 * copies the platform's record together with live state of the device and the sound. The
 * statistics take the frame times from the game, and read draw calls and texture memory from the
 * current frame's draw list.
 */
#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/device/device.h"
#include "engine/device/notification_center.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/texture_data.h"
#include "engine/render/rendering.h"
#include "hosts/drive/driven_game.h"
#include "hosts/drive/reports.h"
#include "hosts/drive/target.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace wenla {
namespace {

// Takes its own copy, because it sorts. An empty run is given one time of 0, so that the division
// and the lookups below have something to work on.
Value ReportFrameTimes(std::vector<double> times) {
    if (times.empty()) {
        times.push_back(0);
    }
    std::sort(times.begin(), times.end());
    const double total = std::accumulate(times.begin(), times.end(), 0.0);
    // Indexes into the sorted times: with 200 of them the median is number 100 and p99 number 198,
    // counted from 0. An even count takes the upper of the two middle times, not their mean. Both
    // indexes stay below the size, even for a single time.
    return Value::Map({{"mean", Rounded(total / static_cast<double>(times.size()))},
                       {"median", Rounded(times[times.size() / 2])},
                       {"p99", Rounded(times[times.size() * 99 / 100])},
                       {"max", Rounded(times.back())}});
}

/// Counted from the list and not the backend, so that it is the same whether or not a shot was taken.
std::int64_t TextureBytesOf(const DrawList& list) {
    // A set, so that a texture shared by several batches or masks is counted once.
    std::set<const TextureData*> textures;
    for (const DrawList::Batch& batch : list.Batches()) {
        textures.insert(batch.texture.get());
    }
    for (const DrawList::MaskState& mask : list.Masks()) {
        textures.insert(mask.texture.get());
    }
    // Batches and masks without a texture have put a null in the set, which must go before the
    // loop reads sizes through the pointers.
    textures.erase(nullptr);
    std::int64_t bytes = 0;
    for (const TextureData* texture : textures) {
        // The first factor is widened, so that the whole product is worked out in 64 bits.
        bytes += std::int64_t{texture->Width()} * texture->Height() * std::int64_t{sizeof(Pixel)};
    }
    return bytes;
}

} // namespace

Value ReportDevice(DrivenGame& game) {
    const RecordingPlatform::Record& record = game.GetPlatform().record;
    const auto notification = [](const Notification& each) { return ToValue(each); };
    const auto share = [](const ShareRequest& each) {
        return Value::Map({{"subject", each.subject}, {"text", each.text}, {"file", each.file}});
    };
    return Value::Map({
        {"links", ListOf(record.links)},
        {"topPageLinks", ListOf(record.topPageLinks)},
        {"notifications", ListOf(Device::Notifications().Pending(), notification)},
        {"notificationsShown", ListOf(record.notificationsShown, notification)},
        {"shares", ListOf(record.shares, share)},
        {"gallery", ListOf(record.gallery)},
        {"sounds", ListOf(game.SoundsStarted())},
        {"listenerVolume", Sound::ListenerVolume()},
        {"permissionRequests", ListOf(record.permissionRequests)},
        {"requests",
         ListOf(game.GetPlatform().network.sent, [](const HttpRequest& each) { return each.Url(); })},
        {"pageCalls", ListOf(record.pageCalls)},
        {"clipboard", record.clipboard},
        {"wifiSettingsOpened", record.wifiSettingsOpened},
        {"orientation", EnumName(Device::CurrentOrientation())},
        {"frameRate", record.frameRate},
        {"screenKeptAwake", record.screenKeptAwake},
        {"quit", Device::WantsToQuit()},
    });
}

Value ReportStats(DrivenGame& game) {
    game.EnsureLaunched();
    // This comes first, since the counts below are of a launched scene and its frame.
    const std::vector<double> times = game.TakeFrameTimes();
    int objects = 0;
    ForEachObject([&](SceneObject&) { ++objects; });
    const DrawList& picture = Rendering::Frame();
    // The present frame takes part in the maximum, so "mostDrawCalls" is never below "drawCalls".
    return Value::Map({
        {"frames", static_cast<int>(times.size())},
        {"frameMilliseconds", ReportFrameTimes(times)},
        {"drawCalls", static_cast<int>(picture.Batches().size())},
        {"mostDrawCalls", std::max(game.TakeMostDrawCalls(), static_cast<int>(picture.Batches().size()))},
        {"objects", objects},
        {"assets", Assets::LoadedCount()},
        {"textureBytes", TextureBytesOf(picture)},
    });
}

} // namespace wenla
