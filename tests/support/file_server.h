/// A web server on this computer that serves what a test puts on it.
#pragma once

#include "engine/core/text_tools.h"
#include "support/loopback_server.h"

#include <map>
#include <mutex>

namespace wenla {

// Maps each path to a complete HTTP answer, prepared when the test puts it. Requests and the test
// share the two maps, so each access takes the mutex.
class FileServer {
public:
    void Put(const std::string& path, std::string_view body) { PutRaw(path, LoopbackServer::Answer(body)); }
    /// Promises all of `body`, and hangs up before its end.
    void PutCutOff(const std::string& path, std::string_view body) {
        const std::string whole = LoopbackServer::Answer(body);
        // Drops the last half of the body, while the header still states its full length: of 10
        // bytes, 5 are sent. A body needs at least two bytes to be cut.
        PutRaw(path, whole.substr(0, whole.size() - body.size() / 2));
    }
    int TimesAsked(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return asked_[path];
    }
    const std::string& Url() const { return server_.Url(); }

private:
    void PutRaw(const std::string& path, std::string answer) {
        const std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    std::string Respond(const std::string& request) {
        const std::lock_guard lock(mutex_);
        // The second word of the request line, so paths are put with their leading slash.
        const std::string path = Split(request, ' ').at(1);
        ++asked_[path];
        return answers_.contains(path) ? answers_[path] : LoopbackServer::Answer("", "404 Not Found");
    }

    std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::map<std::string, int> asked_;
    // Declared last, so it is destroyed before the maps and mutex its callback uses.
    LoopbackServer server_{[this](const std::string& request) { return Respond(request); }};
};

} // namespace wenla
