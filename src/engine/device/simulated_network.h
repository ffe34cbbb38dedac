/// A network that runs on the frame clock, so that a download takes the same frames in every run.
#pragma once

#include "engine/device/http.h"

#include <functional>
#include <map>

namespace wenla {

class SimulatedNetwork final : public HttpClient {
public:
    struct Answer {
        int status = 200;
        std::string body{};
        HttpHeaders headers{};
        /// When set, the request ends with this error after `body` has trickled in.
        std::string error{};
        /// When set, the answer is still on its way from a real server, and the rest is taken from the
        /// request that this gives once it is done. It is asked on each frame for as much of the body as
        /// the frame clock has reached so far, and waits for that, so that a body longer than any caller
        /// takes is never held whole, and a slow server makes a run longer but never different.
        std::function<const HttpRequest&(std::int64_t bytes)> arriving{};
    };

    /// `online` is read on every frame; while it is false every request fails.
    explicit SimulatedNetwork(const bool& online) : online_(online) {}

    /// Makes `url` answer with `body`, from now on.
    void Serve(std::string url, std::string body) { Serve(std::move(url), Answer{.body = std::move(body)}); }
    void Serve(std::string url, Answer answer) { answers_[std::move(url)] = std::move(answer); }

    /// Answers what nobody serves. Without it such a request cannot connect.
    std::function<Answer(const HttpRequest&)> elsewhere;
    std::int64_t bytesPerFrame = 64 * 1024;
    /// A copy of every request as it was sent, oldest first.
    std::vector<HttpRequest> sent;

    void Start(const HttpHandle& request) override;
    void Update() override;

private:
    struct Transfer {
        std::weak_ptr<HttpRequest> request;
        Answer answer;
    };

    Answer AnswerTo(const HttpRequest& request) const;
    /// False once the transfer is over.
    bool Advance(Transfer& transfer) const;

    const bool& online_;
    std::map<std::string, Answer> answers_;
    std::vector<Transfer> transfers_;
};

} // namespace wenla
