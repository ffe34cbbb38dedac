#include "hosts/drive/drive_platform.h"

#include "hosts/native/curl_client.h"
#include "hosts/native/zip_reader.h"

namespace wenla {

DrivePlatform::DrivePlatform(PlatformStorage storage) : RecordingPlatform(std::move(storage)) {
    network.elsewhere = [this](const HttpRequest& request) { return Fetch(request); };
}

std::vector<ArchiveEntry> DrivePlatform::ReadZip(std::string_view archive) {
    return ReadZipArchive(archive);
}

// The whole answer is fetched between two frames and then trickles in by the frame clock, so a
// slow server makes a run longer but never different.
SimulatedNetwork::Answer DrivePlatform::Fetch(const HttpRequest& request) const {
    const bool isContent = !facts.contentUrl.empty() && request.Url().starts_with(facts.contentUrl);
    if (!isContent && !IsLoopbackUrl(request.Url())) {
        return {.error = kHttpCannotResolve};
    }
    CurlClient client;
    const auto real = std::make_shared<HttpRequest>(request);
    client.Start(real);
    for (client.Update(); !real->IsDone(); client.Update()) {
        client.WaitForTraffic();
    }
    if (real->Status() == 0) {
        return {.body = std::string(static_cast<std::size_t>(real->BytesReceived()), '\0'),
                .error = real->Error()};
    }
    return {.status = real->Status(), .body = real->Body(), .headers = real->ResponseHeaders()};
}

} // namespace wenla
