/*
 * Records places in content files, keeping each file name once in a shared set to which all
 * origins point.
 */
#include "engine/core/origin.h"

#include <mutex>
#include <set>

namespace wenla {

Origin::Origin(std::string_view file, int line) : line_(line) {
    // The baker parses on several threads.
    static std::mutex mutex;
    static std::set<std::string, std::less<>> files;
    if (!file.empty()) {
        const std::lock_guard lock(mutex);
        const auto known = files.find(file);
        // A set never moves its elements, so the pointer stays valid as more names arrive.
        file_ = known != files.end() ? &*known : &*files.emplace(file).first;
    }
}

Origin Origin::AtLine(int line) const {
    Origin moved = *this;
    moved.line_ = line;
    return moved;
}

std::string Origin::ToText() const {
    return std::string(File()) + ':' + std::to_string(line_);
}

// Without a file the message stands alone, and the line number is left out.
ContentError::ContentError(const Origin& origin, std::string_view message)
    : std::runtime_error((origin.File().empty() ? "" : origin.ToText() + ": ") + std::string(message)) {}

} // namespace wenla
