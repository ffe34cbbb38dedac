/*
 * Listens on a loopback port and answers one connection at a time on a thread that the constructor
 * starts. Each request is read up to the blank line that ends its head, handed to the streamer,
 * and the connection is then closed. The destructor ends the accept loop and joins the thread
 * before it closes the socket.
 */
#include "support/loopback_server.h"

#include "engine/core/format.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wenla {

LoopbackServer::LoopbackServer(Responder responder)
    : LoopbackServer(
          Streamer([responder = std::move(responder)](const std::string& request, const Send& send) {
              send(responder(request));
          })) {}

LoopbackServer::LoopbackServer(Streamer streamer) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, so the kernel picks a free one, which getsockname writes back into
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, generic, length) != 0 || listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, generic, &length) != 0) {
        throw std::runtime_error("no loopback port could be had");
    }
    url_ = Format("http://127.0.0.1:{}", ntohs(address.sin_port));
    thread_ = std::thread([this, streamer = std::move(streamer)] { Serve(streamer); });
}

LoopbackServer::~LoopbackServer() {
    shutdown(socket_, SHUT_RDWR); // Ends the wait for a connection.
    thread_.join();
    close(socket_);
}

std::string LoopbackServer::Answer(std::string_view body, std::string_view status) {
    return Format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n", status, body.size())
        .append(body);
}

void LoopbackServer::Serve(const Streamer& streamer) const {
    for (int connection = 0; (connection = accept(socket_, nullptr, nullptr)) >= 0; close(connection)) {
        std::string request;
        // Reading also stops at end of stream or on an error, so the streamer can get a partial or
        // empty head.
        for (char letter = 0; !request.ends_with("\r\n\r\n") && read(connection, &letter, 1) == 1;) {
            request += letter;
        }
        streamer(request, [connection](std::string_view bytes) {
            while (!bytes.empty()) {
                // May take only part: if 4 of 10 bytes go, the next round sends the other 6.
                // MSG_NOSIGNAL makes a vanished peer an error here, not a SIGPIPE.
                const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (sent <= 0) {
                    return false;
                }
                bytes.remove_prefix(static_cast<std::size_t>(sent));
            }
            return true;
        });
    }
}

} // namespace wenla
