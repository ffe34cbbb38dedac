/*
 * Runs web requests on one libcurl multi handle, moved along by calls to Update, with no thread of
 * its own. Start wraps a request in a Transfer; Update drops the unwanted ones, fails the refused
 * ones, lets libcurl move data into Receive, reports progress and then ends what is complete.
 * Redirects are followed by hand, as a new round of the same transfer. A caller may cap how much
 * body is held, which pauses the transfer until the cap is raised. The transfers use the client's
 * multi handle and its reach function, so they must go before either.
 */
#include "hosts/native/curl_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace wenla {
namespace {

// The limits handed to libcurl are long because curl_easy_setopt is variadic and reads a long for
// them; an int there would be undefined behaviour.
constexpr long kConnectSeconds = 15;
/// A transfer that brings nothing for this long has failed.
constexpr long kStallSeconds = 30;
// The ninth redirect fails the request.
constexpr int kMostRedirects = 8;
constexpr long kBufferBytes = 512 * 1024;

/// The game tells the player that her device is full on "Out of memory", which libcurl also says of a
/// header line that a server made too long. Neither is a full device.
constexpr const char* kAnswerTooLarge = "The answer was too large to take in";

/// The failures that a request of ours may meet, in words of our own, so that the error window finds the
/// same words for them whichever libcurl the game runs on.
constexpr std::pair<CURLcode, const char*> kFailures[] = {
    {CURLE_COULDNT_RESOLVE_HOST, kHttpCannotResolve},
    {CURLE_COULDNT_CONNECT, kHttpCannotConnect},
    {CURLE_OPERATION_TIMEDOUT, kHttpTimeout},
    {CURLE_OUT_OF_MEMORY, kAnswerTooLarge},
#if LIBCURL_VERSION_NUM >= 0x080600
    {CURLE_TOO_LARGE, kAnswerTooLarge},
#endif
    {CURLE_FAILED_INIT, "The download could not be set up"},
    {CURLE_UNSUPPORTED_PROTOCOL, "The address names a kind of link we cannot follow"},
    {CURLE_URL_MALFORMAT, "The address is not one that can be followed"},
    {CURLE_COULDNT_RESOLVE_PROXY, "The proxy's name could not be found"},
    {CURLE_PROXY, "The proxy would not let the download through"},
    {CURLE_WEIRD_SERVER_REPLY, "The server's answer made no sense"},
    {CURLE_HTTP2, "The server's answer broke off in its framing"},
    {CURLE_HTTP2_STREAM, "The server closed this answer's stream"},
    {CURLE_HTTP3, "The server's quick answer broke off"},
    {CURLE_QUIC_CONNECT_ERROR, "The quick connection to the server failed"},
    {CURLE_PARTIAL_FILE, "Only part of the answer came"},
    {CURLE_TOO_MANY_REDIRECTS, "The server sent us on too many times"},
    {CURLE_GOT_NOTHING, "The server answered nothing at all"},
    {CURLE_SEND_ERROR, "The connection broke as we asked"},
    {CURLE_RECV_ERROR, "The connection broke as the answer came"},
    {CURLE_BAD_CONTENT_ENCODING, "The answer was packed in a way we cannot unpack"},
    {CURLE_SSL_CONNECT_ERROR, "The secure connection could not be made"},
    {CURLE_SSL_CERTPROBLEM, "This device's own certificate could not be used"},
    {CURLE_SSL_CIPHER, "No secure cipher could be agreed on"},
    {CURLE_PEER_FAILED_VERIFICATION, "The server's certificate could not be trusted"},
    {CURLE_SSL_CACERT_BADFILE, "The certificates to trust could not be read"},
    {CURLE_SSL_SHUTDOWN_FAILED, "The secure connection did not close cleanly"},
    {CURLE_UNRECOVERABLE_POLL, "The wait for the network broke down"},
};

// A code outside the table gets libcurl's own words, which may differ between its releases.
const char* Describe(CURLcode failure) {
    for (const auto& [code, words] : kFailures) {
        if (code == failure) {
            return words;
        }
    }
    return curl_easy_strerror(failure);
}

/// An address as libcurl will read it, so that its parts are what a request would go to.
class ParsedUrl {
public:
    explicit ParsedUrl(std::string_view url) {
        // libcurl needs text that ends in a null, which a string_view does not promise.
        const std::string text(url);
        // With no flags, an address without a scheme is refused rather than guessed at. A handle
        // that could not be made counts as an address that could not be read.
        parsed_ = handle_ && curl_url_set(handle_, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    }
    ~ParsedUrl() { curl_url_cleanup(handle_); }
    ParsedUrl(const ParsedUrl&) = delete;
    ParsedUrl& operator=(const ParsedUrl&) = delete;

    /// Empty when it has none, and for every part of an address that is no address.
    std::string Part(CURLUPart part) const {
        char* value = nullptr;
        // The default port is filled in from the scheme, so an http address without a port and one
        // with :80 compare as the same server.
        if (!parsed_ || curl_url_get(handle_, part, &value,
                                     part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0) != CURLUE_OK) {
            return {};
        }
        std::string text(value);
        // libcurl allocated the text, so it is copied and then given back to libcurl.
        curl_free(value);
        return text;
    }

    /// Scheme, host and port.
    bool IsSameServer(const ParsedUrl& other) const {
        const auto same = [&](CURLUPart part) { return Part(part) == other.Part(part); };
        // Without the test of `parsed_`, two unreadable addresses would match, all their parts
        // being empty. An unreadable `other` fails by its empty scheme.
        return parsed_ && same(CURLUPART_SCHEME) && same(CURLUPART_HOST) && same(CURLUPART_PORT);
    }

private:
    CURLU* handle_ = curl_url();
    bool parsed_ = false;
};

} // namespace

// Compares the parsed host whole, so a longer name that merely begins with "localhost" does not
// pass. libcurl keeps the brackets around an IPv6 host. An unreadable address has an empty scheme
// and gives false.
bool IsLoopbackUrl(std::string_view url) {
    const ParsedUrl parsed(url);
    const std::string scheme = parsed.Part(CURLUPART_SCHEME);
    const std::string host = parsed.Part(CURLUPART_HOST);
    return (scheme == "http" || scheme == "https") &&
           (host == "127.0.0.1" || host == "localhost" || host == "[::1]");
}

bool IsWithinUrl(std::string_view url, std::string_view base) {
    const ParsedUrl parsed(url);
    const ParsedUrl parsedBase(base);
    // Both paths are compared with a slash at the end, so that a match stops at a whole folder
    // name. With the base /game, the paths /game and /game/a pass and /gamer does not. libcurl has
    // resolved any ".." steps while parsing, so /game/../other is compared as /other.
    std::string folder = parsedBase.Part(CURLUPART_PATH);
    folder += folder.ends_with('/') ? "" : "/";
    const std::string path = parsed.Part(CURLUPART_PATH) + "/";
    return parsed.IsSameServer(parsedBase) && path.starts_with(folder);
}

// One request on its way, through all its redirects. It owns the easy handle and the header list,
// borrows the multi handle, and watches the request without keeping it alive.
class CurlClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpHandle& request, const Reach& mayReach)
        : multi_(multi), request_(request), mayReach_(mayReach), longestBody_(request->LongestBody()) {
        for (const auto& [name, value] : request->RequestHeaders()) {
            // curl_slist_append copies the text, so the temporary may go. The list itself is not
            // copied by CURLOPT_HTTPHEADER and has to live as long as the easy handle uses it.
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_URL, request->Url().c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // Requests to this computer go straight there even when the environment sets a proxy.
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy_, CURLOPT_NOBODY, request->Method() == HttpMethod::Head ? 1L : 0L);
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        // Followed here, so that every address on the way is one that may be reached.
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // Less than one byte a second for the stall time ends the transfer. No limit is set on the
        // whole, so a slow download that keeps moving may take as long as it needs.
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, kBufferBytes);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // libcurl now holds this address twice, for Receive and for Of, so a Transfer must not
        // move. The client therefore keeps them behind unique_ptr.
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        // An empty function allows any address. A refused transfer is not given to libcurl, and
        // its failure waits for Update, so that Start does not fail the request while the caller
        // is still starting it.
        if (mayReach_ && !mayReach_(request->Url())) {
            refused_ = true;
            return;
        }
        curl_multi_add_handle(multi_, easy_);
    }

    ~Transfer() {
        // The order matters: the easy handle leaves the multi handle before it is destroyed, and
        // the header list it points to is freed last. For a refused transfer, which was not added,
        // the removal does nothing.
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

    // Compares identity, not address or content; an expired request matches no live handle.
    bool IsFor(const HttpHandle& request) const { return request_.lock() == request; }

    void TakeAtMost(std::int64_t bytes) {
        mostBytes_ = bytes;
        if (paused_ && static_cast<std::int64_t>(body_.size()) < bytes) {
            // Cleared before the call, because curl_easy_pause may hand the kept bytes to Receive
            // at once, and Receive may pause again. The new limit is stored first for the same
            // reason. With 100 bytes held, a limit of 100 leaves it paused and 101 lets it go on.
            paused_ = false;
            curl_easy_pause(easy_, CURLPAUSE_CONT);
        }
    }

    bool IsPaused() const { return paused_; }

    // False once the caller has let go of the request or it has ended. Update then destroys the
    // transfer, which is how dropping a request cancels its download.
    bool IsWanted() const {
        const HttpHandle request = request_.lock();
        return request && !request->IsDone();
    }

    // Needs a live request, which Update sees to by dropping unwanted transfers first. The
    // expected size is -1 when the server gave none.
    void ReportProgress() const {
        curl_off_t expected = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        request_.lock()->ReportProgress(static_cast<std::int64_t>(body_.size()), expected);
    }

    /// A request to an address that may not be reached ends at the first update, as any failure does.
    bool IsRefused() const { return refused_; }
    void Refuse() { request_.lock()->Fail(kHttpCannotResolve); }

    // Called once libcurl is done with a round. It fails the request, starts another round for a
    // redirect, or finishes it.
    void End(CURLcode result) {
        const HttpHandle request = request_.lock();
        // Comes before the result, because libcurl reports a stop by Receive as a general write
        // error, which would hide the real cause.
        if (tooLong_) {
            request->Fail(kHttpTooLong);
            return;
        }
        if (result != CURLE_OK) {
            request->Fail(Describe(result));
            return;
        }
        // As libcurl does not follow redirects itself, it gives here the full address that it
        // would have gone to, or null when the answer is no redirect.
        if (const char* next = nullptr;
            curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &next) == CURLE_OK && next) {
            FollowTo(next);
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Minus one asks for the headers of the last response on this handle. A name that is
        // repeated gives an entry for each occurrence.
        constexpr int kLastRedirect = -1;
        HttpHeaders headers;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(easy_, CURLH_HEADER, kLastRedirect, header));) {
            headers.emplace_back(header->name, header->value);
        }
        // An error status such as 404 also arrives here, as a finished request with its body. The
        // body is moved out, so nothing may read it from the transfer afterwards.
        request->Finish(static_cast<int>(status), std::move(headers), std::move(body_));
    }

private:
    void FollowTo(const std::string& url) {
        if (++redirects_ > kMostRedirects) {
            request_.lock()->Fail(Describe(CURLE_TOO_MANY_REDIRECTS));
            return;
        }
        if (mayReach_ && !mayReach_(url)) {
            Refuse();
            return;
        }
        // A handle that has finished runs again only after it is taken out and added anew. The
        // other options stay set on it, so the next round uses the same method, headers and
        // limits.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        // What came with the redirect is not part of the answer, and would otherwise count towards
        // the longest body.
        body_.clear();
        curl_multi_add_handle(multi_, easy_);
    }

    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const auto held = static_cast<std::int64_t>(transfer.body_.size());
        // The room left is worked out by subtraction, so the sum cannot overflow. With 1000
        // allowed and 900 held, 100 more bytes fit and 101 end the transfer.
        if (static_cast<std::int64_t>(size * count) > transfer.longestBody_ - held) {
            // Ends the transfer: not a byte more than the request allows is taken in.
            transfer.tooLong_ = true;
            return 0;
        }
        // Tested before the bytes are added, so the limit can be passed by one delivery: with a
        // limit of 1000 and 900 held, 300 bytes are taken to make 1200, and the next delivery
        // pauses.
        if (held >= transfer.mostBytes_) {
            // libcurl keeps these bytes and gives them again once the transfer goes on.
            transfer.paused_ = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        transfer.body_.append(bytes, size * count);
        // Any other number would tell libcurl that the write failed.
        return size * count;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    // Weak, so that the transfer does not keep alive a request that its caller has dropped.
    std::weak_ptr<HttpRequest> request_;
    // Refers to the client's own function, which outlives the transfers because the client's
    // destructor clears them first.
    const Reach& mayReach_;
    std::string body_;
    // Reaching this pauses the transfer, while passing `longestBody_` ends it. It starts with no
    // limit.
    std::int64_t mostBytes_ = std::numeric_limits<std::int64_t>::max();
    std::int64_t longestBody_;
    int redirects_ = 0;
    bool refused_ = false;
    bool tooLong_ = false;
    bool paused_ = false;
};

// Where libcurl knows CURLE_TOO_LARGE, two codes share one text, which then appears twice in the
// list.
std::vector<std::string> CurlClient::Failures() {
    std::vector<std::string> texts;
    for (const auto& [code, words] : kFailures) {
        texts.emplace_back(words);
    }
    return texts;
}

CurlClient::CurlClient(Reach mayReach) : mayReach_(std::move(mayReach)) {}

CurlClient::~CurlClient() {
    // Each transfer takes its easy handle out of the multi handle as it goes, so that must still
    // exist. The global clean-up comes last and is made only if Start made the matching set-up.
    transfers_.clear();
    if (multi_) {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
}

// Sends nothing yet: traffic begins with the next Update.
void CurlClient::Start(const HttpHandle& request) {
    if (!multi_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    transfers_.push_back(std::make_unique<Transfer>(multi_, request, mayReach_));
}

void CurlClient::Update() {
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->IsWanted(); });
    // Also covers a client that has had no request, whose multi handle is still null.
    if (transfers_.empty()) {
        return;
    }
    for (const auto& transfer : transfers_) {
        if (transfer->IsRefused()) {
            transfer->Refuse();
        }
    }
    // The refused requests have just failed and must go before progress is reported on them.
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->IsWanted(); });
    int count = 0;
    curl_multi_perform(multi_, &count);
    // Progress comes before the endings, so that the final size is reported while the body is
    // still here.
    for (const auto& transfer : transfers_) {
        transfer->ReportProgress();
    }
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        // The result is passed by value, as a redirect takes the handle out of the multi handle,
        // after which the message may not be read. An ended transfer stays in the list until the
        // next Update drops it.
        Transfer::Of(message->easy_handle).End(message->data.result);
    }
}

// Does nothing for a request that has no transfer here.
void CurlClient::TakeAtMost(const HttpHandle& request, std::int64_t bytes) {
    for (const auto& transfer : transfers_) {
        if (transfer->IsFor(request)) {
            transfer->TakeAtMost(bytes);
        }
    }
}

bool CurlClient::IsHoldingBack() const {
    return std::any_of(transfers_.begin(), transfers_.end(),
                       [](const auto& transfer) { return transfer->IsPaused(); });
}

void CurlClient::TakeAll() {
    for (const auto& transfer : transfers_) {
        // A paused transfer goes on at once, as what it holds is below the largest number.
        transfer->TakeAtMost(std::numeric_limits<std::int64_t>::max());
    }
}

void CurlClient::WaitForTraffic(int milliseconds) {
    // Returns early when a socket has news. The waiting data is taken in by the next Update.
    curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
}

} // namespace wenla
