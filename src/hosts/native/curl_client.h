/// Web requests through libcurl, without blocking the frame.
#pragma once

#include "engine/device/http.h"

namespace wenla {

/// Whether it names a server on this very computer.
bool IsLoopbackUrl(std::string_view url);

class CurlClient final : public HttpClient {
public:
    CurlClient();
    ~CurlClient() override;

    void Start(const HttpHandle& request) override;
    void Update() override;

    /// Sleeps until a socket has news, or briefly, for a caller with nothing else to do.
    void WaitForTraffic();

private:
    class Transfer;

    /// Made at the first request: most runs never need the network, and its set-up is slow.
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace wenla
