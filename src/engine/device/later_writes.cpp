/*
 * Queues files whose bytes are still being made and hands each to the wrapped files_ once its
 * future is collected. WriteWhenMade appends to pending_, WriteMade drains what is ready, and the
 * calls that read or change files first flush the queued entries under their path, then delegate.
 * Both routes end in WriteAt. The queue has no lock, so these calls belong on one thread; only the
 * make functions may run elsewhere.
 */
#include "engine/device/later_writes.h"

#include "engine/core/log.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace wenla {
namespace {

#ifdef __EMSCRIPTEN__
// With no threads, the bytes are made at the end of the frame.
constexpr auto kMakePolicy = std::launch::deferred;
#else
constexpr auto kMakePolicy = std::launch::async;
#endif

/// The file itself, or one in that folder.
bool Concerns(std::string_view name, std::string_view asked) {
    // The slash test keeps neighbours apart: asked for "save", "save/a" matches and "saves" does
    // not.
    return name == asked ||
           (name.size() > asked.size() && name.starts_with(asked) && name[asked.size()] == '/') ||
           asked.empty();
}

bool IsReady(const std::future<std::string>& bytes) {
    // A deferred future answers deferred, not timeout, so it counts as ready, and its make
    // function runs inside the later get().
    return bytes.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

} // namespace

void LaterWrites::WriteWhenMade(std::string name, std::function<std::string()> make) {
    pending_.push_back({std::move(name), std::async(kMakePolicy, std::move(make))});
}

void LaterWrites::WriteMade(bool waiting) {
    // A file asked for twice is written in that order, whichever is made first.
    for (std::size_t i = 0; i < pending_.size();) {
        const auto earlier = [&](const Pending& other) { return other.name == pending_[i].name; };
        // With A unfinished, a second A finished and B finished, only B is written; the second A
        // is held back until the first has gone.
        if ((waiting || IsReady(pending_[i].bytes)) &&
            std::none_of(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(i), earlier)) {
            // WriteAt erases entry i, so the next one slides into this index and i must stay.
            WriteAt(i);
        } else {
            ++i;
        }
    }
}

void LaterWrites::WriteAt(std::size_t index) const {
    // Leaves the queue before get(), which may block or rethrow what make threw, so a failed entry
    // is dropped and not met again.
    Pending taken = std::move(pending_[index]);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
    try {
        if (!files_.Write(taken.name, taken.bytes.get())) {
            Log::Warning("The file {} could not be written", taken.name);
        }
    } catch (const std::exception& error) {
        Log::Error("The file {} could not be made: {}", taken.name, error.what());
    }
}

void LaterWrites::WriteAllOf(std::string_view name) const {
    for (std::size_t i = 0; i < pending_.size();) {
        if (Concerns(pending_[i].name, name)) {
            WriteAt(i);
        } else {
            ++i;
        }
    }
}

std::optional<std::string> LaterWrites::ReadRange(std::string_view name, std::int64_t offset,
                                                  std::int64_t length) const {
    WriteAllOf(name);
    return files_.ReadRange(name, offset, length);
}

bool LaterWrites::Write(std::string_view name, std::string_view bytes) {
    // Flushed first, or an older queued version would later land on top of these bytes.
    WriteAllOf(name);
    return files_.Write(name, bytes);
}

std::optional<std::int64_t> LaterWrites::Size(std::string_view name) const {
    WriteAllOf(name);
    return files_.Size(name);
}

bool LaterWrites::Remove(std::string_view name) {
    WriteAllOf(name);
    return files_.Remove(name);
}

bool LaterWrites::Rename(std::string_view from, std::string_view to) {
    WriteAllOf(from);
    // A file still queued for the target name would otherwise overwrite the renamed one
    // afterwards.
    WriteAllOf(to);
    return files_.Rename(from, to);
}

std::vector<std::string> LaterWrites::List(std::string_view folder) const {
    WriteAllOf(folder);
    return files_.List(folder);
}

std::string LaterWrites::FullPath(std::string_view name) const {
    return files_.FullPath(name);
}

} // namespace wenla
