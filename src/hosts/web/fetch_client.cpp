/*
 * Carries requests out through the page's fetch and polls them. `Start` hands a request to the
 * page and keeps the state object it returns; each `Update` copies progress and outcome from there
 * into the request. Requests are held weakly, so one that its owner has dropped is aborted at the
 * next `Update`.
 */
#include "hosts/web/fetch_client.h"

namespace wenla {
namespace {

HttpHeaders HeadersFrom(const JsValue& pairs) {
    HttpHeaders headers;
    for (const JsValue& pair : emscripten::vecFromJSArray<JsValue>(pairs)) {
        headers.emplace_back(pair[0].as<std::string>(), pair[1].as<std::string>());
    }
    return headers;
}

// JavaScript numbers are doubles, so going through one keeps byte counts exact beyond the range of
// a 32-bit integer.
std::int64_t CountFrom(const JsValue& number) {
    return static_cast<std::int64_t>(number.as<double>());
}

} // namespace

void FetchClient::Start(const HttpHandle& request) {
    JsValue headers = JsValue::object();
    for (const auto& [name, value] : request->RequestHeaders()) {
        headers.set(name, value);
    }
    const std::string method = request->Method() == HttpMethod::Head ? "HEAD" : "GET";
    transfers_.push_back({request, Page().call<JsValue>("fetch", method, request->Url(), headers)});
}

void FetchClient::Update() {
    std::erase_if(transfers_, [](const Transfer& transfer) { return !Advance(transfer); });
}

bool FetchClient::Advance(const Transfer& transfer) {
    const HttpHandle request = transfer.request.lock();
    const JsValue& state = transfer.state;
    // The null test has to come first, as the owner may have let the request go since the last
    // poll.
    if (!request || request->IsDone()) {
        state.call<void>("abort");
        return false;
    }
    request->ReportProgress(CountFrom(state["received"]), CountFrom(state["expected"]));
    // "running" changes nothing and the transfer is polled again. "stalled" becomes a timeout, and
    // any other unknown word a failed connection.
    const auto outcome = state["outcome"].as<std::string>();
    if (outcome == "answered") {
        request->Finish(state["status"].as<int>(), HeadersFrom(state["headers"]),
                        state["body"].as<std::string>());
    } else if (outcome != "running") {
        // A browser does not tell one network failure from another.
        request->Fail(outcome == "stalled" ? kHttpTimeout : kHttpCannotConnect);
    }
    if (request->IsDone()) {
        // Of a body that became too long, no more is taken in.
        state.call<void>("abort");
    }
    return !request->IsDone();
}

} // namespace wenla
