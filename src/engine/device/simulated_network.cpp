/*
 * Plays out HTTP requests on the frame clock instead of a real connection. Start fixes the answer
 * at once, and each Update then lets bytesPerFrame more of it arrive until the request finishes,
 * fails or is dropped by its owner. An answer that still comes from a real server is polled in the
 * same loop and turns into a plain one when it is done.
 */
#include "engine/device/simulated_network.h"

namespace wenla {

namespace {

SimulatedNetwork::Answer Settled(const HttpRequest& real) {
    // Status 0 stands for a request that got no response, so the error is kept and the body
    // becomes filler of the received length.
    if (real.Status() == 0) {
        // What came before the failure still trickles in first.
        return {.body = std::string(static_cast<std::size_t>(real.BytesReceived()), '\0'),
                .error = real.Error()};
    }
    return {.status = real.Status(), .body = real.Body(), .headers = real.ResponseHeaders()};
}

} // namespace

void SimulatedNetwork::Start(const HttpHandle& request) {
    sent.push_back(*request);
    transfers_.push_back({request, AnswerTo(*request)});
}

SimulatedNetwork::Answer SimulatedNetwork::AnswerTo(const HttpRequest& request) const {
    const auto served = answers_.find(request.Url());
    if (!online_ || (served == answers_.end() && !elsewhere)) {
        return {.error = kHttpCannotConnect};
    }
    if (served == answers_.end()) {
        return elsewhere(request);
    }
    Answer answer = served->second;
    // Measured before the body is cleared, so that a Head request still learns the full length.
    answer.headers.emplace_back("Content-Length", std::to_string(answer.body.size()));
    if (request.Method() == HttpMethod::Head) {
        answer.body.clear();
    }
    return answer;
}

void SimulatedNetwork::Update() {
    std::vector<Transfer> running;
    for (Transfer& transfer : transfers_) {
        if (Advance(transfer)) {
            running.push_back(std::move(transfer));
        }
    }
    transfers_ = std::move(running);
}

bool SimulatedNetwork::Advance(Transfer& transfer) const {
    const HttpHandle request = transfer.request.lock();
    // Only a weak reference is held, so a request that its owner let go ends its transfer here.
    if (!request || request->IsDone()) {
        return false;
    }
    Answer& answer = transfer.answer;
    // With 65536 bytes a frame, a body of 150000 reports 65536, then 131072, and finishes on the
    // third update.
    const std::int64_t received = request->BytesReceived() + bytesPerFrame;
    if (online_ && answer.arriving) {
        const HttpRequest& real = answer.arriving(received);
        if (!real.IsDone()) {
            request->ReportProgress(received, real.BytesExpected());
            return true;
        }
        // The settled answer has no arriving function, so later frames go straight to the code
        // below.
        answer = Settled(real);
    }
    const auto length = static_cast<std::int64_t>(answer.body.size());
    if (!online_) {
        request->Fail(kHttpCannotConnect);
    } else if (received < length) {
        request->ReportProgress(received, length);
    } else if (!answer.error.empty()) {
        request->Fail(answer.error);
    } else {
        request->Finish(answer.status, std::move(answer.headers), std::move(answer.body));
    }
    return !request->IsDone();
}

} // namespace wenla
