/// The drive host's device: the pretend phone, with a real data folder, real archives and a real
/// network as far as this computer and the content server.
#pragma once

#include "engine/device/recording_platform.h"
#include "hosts/native/curl_client.h"

namespace wenla {

class DrivePlatform final : public RecordingPlatform {
public:
    explicit DrivePlatform(PlatformStorage storage);

    std::vector<ArchiveEntry> ReadZip(std::string_view archive, const ArchiveLimits& limits) override;

private:
    SimulatedNetwork::Answer Fetch(const HttpRequest& request);
    bool MayReach(const std::string& url) const;

    CurlClient curl_{[this](const std::string& url) { return MayReach(url); }};
};

} // namespace wenla
