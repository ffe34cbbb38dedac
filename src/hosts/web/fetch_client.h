/// Web requests through the browser's fetch.
#pragma once

#include "engine/device/http.h"
#include "hosts/web/page.h"

namespace wenla {

class FetchClient final : public HttpClient {
public:
    void Start(const HttpHandle& request) override;
    void Update() override;

private:
    struct Transfer {
        std::weak_ptr<HttpRequest> request;
        /// A `Transfer` of the page's, which fills itself in.
        JsValue state;
    };

    /// False once the transfer is over.
    static bool Advance(const Transfer& transfer);

    std::vector<Transfer> transfers_;
};

} // namespace wenla
