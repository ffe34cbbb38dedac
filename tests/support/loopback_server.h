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

    explicit LoopbackServer(Responder responder);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT".
    const std::string& Url() const { return url_; }

    /// A well-formed answer; `status` is such as "404 Not Found".
    static std::string Answer(std::string_view body, std::string_view status = "200 OK");

private:
    void Serve(const Responder& responder) const;

    int socket_;
    std::string url_;
    std::thread thread_;
};

} // namespace wenla
