/// Web requests through libcurl, without blocking the frame.
#pragma once

#include "engine/device/http.h"

#include <functional>

namespace wenla {

/// Whether it names a server on this very computer.
bool IsLoopbackUrl(std::string_view url);
/// Whether `url` names `base`, or what lies below it, on the same server.
bool IsWithinUrl(std::string_view url, std::string_view base);

class CurlClient final : public HttpClient {
public:
    /// Whether a request may be sent to an address: the one it was made for, and each that it is sent on
    /// to. One that may not fails as though the address could not be found.
    using Reach = std::function<bool(const std::string& url)>;

    /// Any address, unless told otherwise.
    explicit CurlClient(Reach mayReach = {});
    ~CurlClient() override;

    void Start(const HttpHandle& request) override;
    void Update() override;

    /// Reads no more of the body than about that many bytes until told a larger number, for a caller that
    /// takes it in bit by bit and may stop half way.
    void TakeAtMost(const HttpHandle& request, std::int64_t bytes);
    /// Whether a request is waiting to be told a larger number.
    bool IsHoldingBack() const;
    /// Lets every request take all it can, until the next `TakeAtMost`: never more than it allows.
    void TakeAll();

    /// Sleeps until a socket has news, or briefly, for a caller with nothing else to do.
    void WaitForTraffic(int milliseconds = kTrafficWaitMilliseconds);

    static constexpr int kTrafficWaitMilliseconds = 100;

    /// The words of each failure, other than a status, that a request may end with here.
    static std::vector<std::string> Failures();

private:
    class Transfer;

    /// Made at the first request: most runs never need the network, and its set-up is slow.
    void* multi_ = nullptr;
    Reach mayReach_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace wenla
