/// A place in a content file, and the error that names one.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace wenla {

class Origin {
public:
    Origin() = default;
    /// `file` is relative to the content root, as in "menu/menu.scene.yaml".
    Origin(std::string_view file, int line);

    std::string_view File() const { return file_ ? std::string_view(*file_) : std::string_view(); }
    int Line() const { return line_; }
    Origin AtLine(int line) const;
    std::string ToText() const;

private:
    const std::string* file_ = nullptr; // Interned: thousands of values share a file.
    int line_ = 0;
};

/// A mistake in content or in a stored record. Reads "file:line: message".
class ContentError : public std::runtime_error {
public:
    ContentError(const Origin& origin, std::string_view message);
};

} // namespace wenla
