/// Web requests. They are polled, never waited for, and move on only between frames.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wenla {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Head };

/// The error texts that every host gives for these failures; callers tell them apart by text.
inline constexpr const char* kHttpCannotResolve = "Cannot resolve destination host";
inline constexpr const char* kHttpCannotConnect = "Cannot connect to destination host";
inline constexpr const char* kHttpTimeout = "Request timeout";
inline constexpr const char* kHttpAborted = "Request aborted";
/// A failure that its client did not name.
inline constexpr const char* kHttpFailed = "Request failed";
/// A body longer than its request allows.
inline constexpr const char* kHttpTooLong = "The answer was longer than it may be";

/// For a request whose body may be of any length.
inline constexpr std::int64_t kHttpAnyLength = std::numeric_limits<std::int64_t>::max();

/// One request and as much of its answer as has arrived. Dropping the last handle cancels it.
class HttpRequest {
public:
    HttpRequest(HttpMethod method, std::string url, HttpHeaders headers,
                std::int64_t longestBody = kHttpAnyLength);

    HttpMethod Method() const { return method_; }
    const std::string& Url() const { return url_; }
    const HttpHeaders& RequestHeaders() const { return requestHeaders_; }
    /// A longer body fails the request with `kHttpTooLong`, and a client takes no more of it than this.
    std::int64_t LongestBody() const { return longestBody_; }

    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && error_.empty(); }
    /// Empty unless it failed: no connection, a cut-off body, a status other than 2xx, or `Abort`.
    const std::string& Error() const { return error_; }
    /// 0 until the server has answered.
    int Status() const { return status_; }
    /// From 0 to 1; stays 0 until the end when the server does not tell the length.
    float Progress() const;
    std::int64_t BytesReceived() const { return bytesReceived_; }
    /// The length of the body as the server told it; 0 or less until then, and when it does not.
    std::int64_t BytesExpected() const { return bytesExpected_; }
    /// Whole once it is done, empty before.
    const std::string& Body() const { return body_; }
    /// A header of the answer, by a name in any case.
    std::optional<std::string> Header(std::string_view name) const;

    /// Ends it at once, as a failure.
    void Abort() { Fail(kHttpAborted); }

    // For an HttpClient. All three do nothing to a request that is done, and fail one whose body is too long.
    void ReportProgress(std::int64_t received, std::int64_t expected);
    void Finish(int status, HttpHeaders headers, std::string body);
    void Fail(std::string error);

    const HttpHeaders& ResponseHeaders() const { return responseHeaders_; }

private:
    HttpMethod method_;
    std::string url_;
    HttpHeaders requestHeaders_;
    std::int64_t longestBody_;
    HttpHeaders responseHeaders_;
    std::string body_;
    std::string error_;
    std::int64_t bytesReceived_ = 0;
    std::int64_t bytesExpected_ = 0;
    int status_ = 0;
    bool done_ = false;
};

using HttpHandle = std::shared_ptr<HttpRequest>;

/// A host's way to the network. It holds requests weakly, and drops those abandoned or aborted.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    HttpHandle Get(std::string url, HttpHeaders headers = {}, std::int64_t longestBody = kHttpAnyLength);
    HttpHandle Head(std::string url, HttpHeaders headers = {});

    /// Never ends the request inside this call.
    virtual void Start(const HttpHandle& request) = 0;
    /// Called once a frame.
    virtual void Update() = 0;

private:
    HttpHandle Send(HttpMethod method, std::string url, HttpHeaders headers, std::int64_t longestBody);
};

} // namespace wenla
