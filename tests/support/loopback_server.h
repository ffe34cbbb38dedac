/// A web server on this computer, which answers as badly as a test likes.
#pragma once

#include <functional>
#include <string>
#include <thread>

namespace wenla {

class LoopbackServer {
public:
    /// From a request's head to all the bytes sent back before the connection closes. Called on the
    /// server's own thread.
    using Responder = std::function<std::string(const std::string& request)>;
    /// Sends bytes while the other end takes them; false once it has gone.
    using Send = std::function<bool(std::string_view bytes)>;
    /// Answers a request's head by sending, for as long as it likes.
    using Streamer = std::function<void(const std::string& request, const Send& send)>;

    explicit LoopbackServer(Responder responder);
    explicit LoopbackServer(Streamer streamer);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT".
    const std::string& Url() const { return url_; }

    /// A well-formed answer; `status` is such as "404 Not Found".
    static std::string Answer(std::string_view body, std::string_view status = "200 OK");

private:
    void Serve(const Streamer& streamer) const;

    int socket_;
    std::string url_;
    std::thread thread_;
};

} // namespace wenla
