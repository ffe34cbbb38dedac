#include "support/loopback_server.h"

#include "engine/core/format.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wenla {

LoopbackServer::LoopbackServer(Responder responder)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, generic, length) != 0 || listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, generic, &length) != 0) {
        throw std::runtime_error("no loopback port could be had");
    }
    url_ = Format("http://127.0.0.1:{}", ntohs(address.sin_port));
    thread_ = std::thread([this, responder = std::move(responder)] { Serve(responder); });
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

void LoopbackServer::Serve(const Responder& responder) const {
    for (int connection = 0; (connection = accept(socket_, nullptr, nullptr)) >= 0; close(connection)) {
        std::string request;
        for (char letter = 0; !request.ends_with("\r\n\r\n") && read(connection, &letter, 1) == 1;) {
            request += letter;
        }
        const std::string answer = responder(request);
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
}

} // namespace wenla
