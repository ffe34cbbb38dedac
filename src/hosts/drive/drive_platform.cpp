#include "hosts/drive/drive_platform.h"

#include "hosts/native/zip_reader.h"

namespace wenla {
namespace {

/// How long a download waits for its server before it lets the others that are held back run on.
constexpr int kHeldBackPatienceMilliseconds = 2;

} // namespace

DrivePlatform::DrivePlatform(PlatformStorage storage) : RecordingPlatform(std::move(storage)) {
    network.elsewhere = [this](const HttpRequest& request) { return Fetch(request); };
}

std::vector<ArchiveEntry> DrivePlatform::ReadZip(std::string_view archive, const ArchiveLimits& limits) {
    return ReadZipArchive(archive, limits);
}

bool DrivePlatform::MayReach(const std::string& url) const {
    return IsLoopbackUrl(url) || (!facts.contentUrl.empty() && IsWithinUrl(url, facts.contentUrl));
}

// The answer is waited for between frames, as far as the frame clock has reached, and then trickles in
// by that clock. So a slow server makes a run longer but never different, and the game's own checks
// stop a body that is too long as they would on a phone, before it is all here. Whichever request waits,
// none takes in more than it allows.
SimulatedNetwork::Answer DrivePlatform::Fetch(const HttpRequest& request) {
    auto real = std::make_shared<HttpRequest>(request.Method(), request.Url(), request.RequestHeaders(),
                                              request.LongestBody());
    curl_.Start(real);
    return {.arriving = [this, real](std::int64_t bytes) -> const HttpRequest& {
        curl_.TakeAtMost(real, bytes);
        for (curl_.Update(); !real->IsDone() && real->BytesReceived() < bytes; curl_.Update()) {
            if (!curl_.IsHoldingBack()) {
                curl_.WaitForTraffic();
            } else {
                // A server that answers one request at a time may be busy with one that is held back.
                curl_.WaitForTraffic(kHeldBackPatienceMilliseconds);
                curl_.TakeAll();
            }
        }
        return *real;
    }};
}

} // namespace wenla
