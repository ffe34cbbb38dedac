/*
 * Answers HTTP GET requests for single files of one folder, from a background thread that takes
 * one connection at a time. Serve polls the listening socket, accepts and hands the connection to
 * Answer, which reads the request, finds the file and spoils the reply as the current fault says.
 * While the thread runs, the listener and the fault are shared with whoever calls SetFault, so
 * both sides use them under the mutex, which is held for a whole answer.
 */
#include "hosts/drive/content_server.h"

#include "engine/core/format.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace wenla {
namespace {

/// How often the server looks whether it is to stop, and how long it waits for a request to be whole.
constexpr int kPollMilliseconds = 50;
constexpr auto kLongestRequest = std::chrono::seconds(5);
constexpr std::size_t kLongestRequestLine = 8192;

// None means that the file could not be opened. An empty file gives an empty string, which is
// served as a 200 of length 0.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client
        // that has gone into an error return, where the default signal would end the process.
        const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

/// The path of a GET, or none for anything else or a request that does not come whole in time.
std::optional<std::string> ReadRequestPath(int connection) {
    std::string request;
    const auto deadline = std::chrono::steady_clock::now() + kLongestRequest;
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kLongestRequestLine) {
        // Each poll waits only a slice, so the deadline is checked even when the client sends
        // nothing; a slice that runs out leaves `revents` at 0.
        pollfd waiting{connection, POLLIN, 0};
        if (std::chrono::steady_clock::now() > deadline || ::poll(&waiting, 1, kPollMilliseconds) < 0) {
            return std::nullopt;
        }
        char buffer[1024];
        if (waiting.revents != 0) {
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                return std::nullopt;
            }
            request.append(buffer, static_cast<std::size_t>(got));
        }
    }
    std::istringstream line(request.substr(0, request.find("\r\n")));
    std::string method, path;
    line >> method >> path;
    return method == "GET" && path.starts_with('/') ? std::optional(path.substr(1)) : std::nullopt;
}

// Limits a request to names directly inside the folder. Names are not decoded, so one with a
// percent escape or a query is refused too.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\?#%") == std::string_view::npos && name != "." &&
           name != "..";
}

} // namespace

ContentServer::ContentServer(std::filesystem::path folder) : folder_(std::move(folder)) {
    Listen();
    thread_ = std::thread([this] { Serve(); });
}

ContentServer::~ContentServer() {
    stopping_ = true;
    thread_.join();
    if (listener_ >= 0) {
        ::close(listener_);
    }
}

std::string ContentServer::Url() const {
    return Format("http://127.0.0.1:{}/", port_);
}

// The first call binds port 0, for which the system picks a free port, and `getsockname` tells
// which. Later calls bind that same port, so an address already handed out stays right. Once the
// thread runs, the caller must hold the mutex.
void ContentServer::Listen() {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 8) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listener >= 0) {
            ::close(listener);
        }
        throw std::runtime_error(Format("cannot listen on loopback port {}", port_));
    }
    port_ = ntohs(address.sin_port);
    listener_ = listener;
}

void ContentServer::SetFault(ServerFault fault) {
    const std::scoped_lock lock(mutex_);
    fault_ = fault;
    if (fault == ServerFault::Refused && listener_ >= 0) {
        // At once: a socket that a poll still holds would otherwise listen on until the poll ends.
        ::shutdown(listener_, SHUT_RDWR);
        ::close(std::exchange(listener_, -1));
    } else if (fault != ServerFault::Refused && listener_ < 0) {
        Listen();
    }
}

void ContentServer::Serve() {
    while (!stopping_) {
        int listener = -1;
        {
            const std::scoped_lock lock(mutex_);
            listener = listener_;
        }
        if (listener < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
            continue;
        }
        pollfd waiting{listener, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMilliseconds) <= 0) {
            continue;
        }
        const std::scoped_lock lock(mutex_);
        // The poll ran without the mutex, so that SetFault need not wait for it. SetFault may have
        // closed the listener meanwhile, hence the second look.
        if (listener_ == listener) {
            if (const int connection = ::accept(listener, nullptr, nullptr); connection >= 0) {
                Answer(connection);
                ::close(connection);
            }
        }
    }
}

void ContentServer::Answer(int connection) {
    const std::optional<std::string> name = ReadRequestPath(connection);
    std::optional<std::string> body = name && IsPlainName(*name) ? ReadFile(folder_ / *name) : std::nullopt;
    if (!body || fault_ == ServerFault::Missing) {
        SendAll(connection, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    SendAll(connection, Format("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                               "Content-Length: {}\r\nConnection: close\r\n\r\n",
                               body->size()));
    if (fault_ == ServerFault::Damaged) {
        for (char& byte : *body) {
            byte = static_cast<char>(~byte);
        }
    }
    // The header has already promised the full length, so a cut body of 1001 bytes ends after 500
    // and the client can tell. `Damaged` keeps the length, so only the content shows it.
    SendAll(connection, fault_ == ServerFault::Cut ? std::string_view(*body).substr(0, body->size() / 2)
                                                   : std::string_view(*body));
}

} // namespace wenla
