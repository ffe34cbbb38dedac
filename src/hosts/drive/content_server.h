/// A web server on loopback for a script's downloads, which fails in the ways that it is told to.
#pragma once

#include "engine/core/enums.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

namespace wenla {

/// `Well` serves the folder's files. The others fail every request: `Refused` by listening no more,
/// `Missing` with a 404, `Cut` by closing after half the body, `Damaged` with every byte of it flipped.
WENLA_ENUM(ServerFault, Well, Refused, Missing, Cut, Damaged)

class ContentServer {
public:
    /// Listens on a free port of 127.0.0.1. Throws when it cannot.
    explicit ContentServer(std::filesystem::path folder);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    /// "http://127.0.0.1:PORT/".
    std::string Url() const;
    /// From the next request on. Throws when it cannot listen again on its port.
    void SetFault(ServerFault fault);

private:
    void Listen();
    void Serve();
    void Answer(int connection);

    std::filesystem::path folder_;
    int port_ = 0;
    std::mutex mutex_;
    /// Under the mutex: -1 while refusing.
    int listener_ = -1;
    ServerFault fault_ = ServerFault::Well;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

} // namespace wenla
