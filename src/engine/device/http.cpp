/*
 * Keeps the state of a web request and starts requests through the host's client. The client
 * reports progress, then ends the request once by finishing or failing it; after that its outcome
 * no longer changes. Success is not stored but follows from being done with an empty error text.
 */
#include "engine/device/http.h"

#include <algorithm>
#include <cctype>

namespace wenla {
namespace {

constexpr int kFirstGoodStatus = 200;
constexpr int kLastGoodStatus = 299;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Giving both ends makes texts of different length unequal, instead of reading past the
    // shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

HttpRequest::HttpRequest(HttpMethod method, std::string url, HttpHeaders headers, std::int64_t longestBody)
    : method_(method), url_(std::move(url)), requestHeaders_(std::move(headers)), longestBody_(longestBody) {}

float HttpRequest::Progress() const {
    if (Succeeded()) {
        return 1;
    }
    // Covers an unknown length, and keeps the division below from a zero divisor.
    if (bytesExpected_ <= 0) {
        return 0;
    }
    // 50 of 200 bytes give 0.25. The cap holds if more arrives than was announced.
    return std::min(1.0f, static_cast<float>(bytesReceived_) / static_cast<float>(bytesExpected_));
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : responseHeaders_) {
        if (SameIgnoringCase(key, name)) {
            // If a header came several times, the first one is returned.
            return value;
        }
    }
    return std::nullopt;
}

void HttpRequest::ReportProgress(std::int64_t received, std::int64_t expected) {
    if (received > longestBody_) {
        Fail(kHttpTooLong);
    } else if (!done_) {
        bytesReceived_ = received;
        bytesExpected_ = expected;
    }
}

void HttpRequest::Finish(int status, HttpHeaders headers, std::string body) {
    // Checked before anything is stored, so an answer that is too long leaves neither status nor
    // body behind.
    if (static_cast<std::int64_t>(body.size()) > longestBody_) {
        Fail(kHttpTooLong);
        return;
    }
    if (done_) {
        return;
    }
    done_ = true;
    status_ = status;
    responseHeaders_ = std::move(headers);
    body_ = std::move(body);
    bytesReceived_ = static_cast<std::int64_t>(body_.size());
    if (status < kFirstGoodStatus || status > kLastGoodStatus) {
        // A 404 counts as failed, yet its status, headers and body stay readable.
        error_ = "HTTP " + std::to_string(status);
    }
}

void HttpRequest::Fail(std::string error) {
    if (!done_) {
        done_ = true;
        // An empty text would make the failed request pass for a success, so it gets a general
        // one.
        error_ = error.empty() ? kHttpFailed : std::move(error);
    }
}

HttpHandle HttpClient::Get(std::string url, HttpHeaders headers, std::int64_t longestBody) {
    return Send(HttpMethod::Get, std::move(url), std::move(headers), longestBody);
}

HttpHandle HttpClient::Head(std::string url, HttpHeaders headers) {
    return Send(HttpMethod::Head, std::move(url), std::move(headers), kHttpAnyLength);
}

HttpHandle HttpClient::Send(HttpMethod method, std::string url, HttpHeaders headers,
                            std::int64_t longestBody) {
    auto request = std::make_shared<HttpRequest>(method, std::move(url), std::move(headers), longestBody);
    Start(request);
    // The caller must keep this handle, since the client's own hold on the request is weak.
    return request;
}

} // namespace wenla
