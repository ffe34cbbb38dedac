#include "hosts/native/curl_client.h"

#include <curl/curl.h>

namespace wenla {
namespace {

constexpr long kConnectSeconds = 15;
/// A transfer that brings nothing for this long has failed.
constexpr long kStallSeconds = 30;
constexpr long kMostRedirects = 8;
constexpr long kBufferBytes = 512 * 1024;
constexpr int kTrafficWaitMilliseconds = 100;

/// The game tells the player that her device is full on "Out of memory", which libcurl also says of a
/// header line that a server made too long. Neither is a full device.
constexpr const char* kAnswerTooLarge = "The answer was too large to take in";

const char* Describe(CURLcode failure) {
    switch (failure) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return kHttpCannotResolve;
    case CURLE_COULDNT_CONNECT:
        return kHttpCannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return kHttpTimeout;
    case CURLE_OUT_OF_MEMORY:
        return kAnswerTooLarge;
    default:
        return curl_easy_strerror(failure);
    }
}

} // namespace

bool IsLoopbackUrl(std::string_view url) {
    for (const std::string_view start : {"http://127.0.0.1:", "http://localhost:", "http://[::1]:"}) {
        if (url.starts_with(start)) {
            return true;
        }
    }
    return false;
}

class CurlClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpHandle& request) : multi_(multi), request_(request) {
        for (const auto& [name, value] : request->RequestHeaders()) {
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_URL, request->Url().c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy_, CURLOPT_NOBODY, request->Method() == HttpMethod::Head ? 1L : 0L);
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, kBufferBytes);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_multi_add_handle(multi_, easy_);
    }

    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static Transfer& Of(CURL* easy) {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    bool IsWanted() const {
        const HttpHandle request = request_.lock();
        return request && !request->IsDone();
    }

    void ReportProgress() const {
        curl_off_t expected = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        request_.lock()->ReportProgress(static_cast<std::int64_t>(body_.size()), expected);
    }

    void End(CURLcode result) {
        const HttpHandle request = request_.lock();
        if (result != CURLE_OK) {
            request->Fail(Describe(result));
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        constexpr int kLastRedirect = -1;
        HttpHeaders headers;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(easy_, CURLH_HEADER, kLastRedirect, header));) {
            headers.emplace_back(header->name, header->value);
        }
        request->Finish(static_cast<int>(status), std::move(headers), std::move(body_));
    }

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
        static_cast<Transfer*>(transfer)->body_.append(bytes, size * count);
        return size * count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::weak_ptr<HttpRequest> request_;
    std::string body_;
};

CurlClient::CurlClient() = default;

CurlClient::~CurlClient() {
    transfers_.clear();
    if (multi_) {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
}

void CurlClient::Start(const HttpHandle& request) {
    if (!multi_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    transfers_.push_back(std::make_unique<Transfer>(multi_, request));
}

void CurlClient::Update() {
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->IsWanted(); });
    if (transfers_.empty()) {
        return;
    }
    int count = 0;
    curl_multi_perform(multi_, &count);
    for (const auto& transfer : transfers_) {
        transfer->ReportProgress();
    }
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        Transfer::Of(message->easy_handle).End(message->data.result);
    }
}

void CurlClient::WaitForTraffic() {
    curl_multi_poll(multi_, nullptr, 0, kTrafficWaitMilliseconds, nullptr);
}

} // namespace wenla
