/// Collects what `Object::Validate` finds wrong while content is baked.
#pragma once

#include "engine/core/format.h"
#include "engine/core/object.h"

#include <vector>

namespace wenla {

class ContentCheck {
public:
    ContentCheck(const Object& subject, std::vector<std::string>& errors)
        : subject_(subject), errors_(errors) {}

    /// Reports the message, with the file and line of the object, unless the rule holds.
    template <class... Args>
    bool Expect(bool holds, std::string_view pattern, const Args&... args) {
        if (!holds) {
            Fail(Format(pattern, args...));
        }
        return holds;
    }
    void Fail(std::string_view message) { FailAt(subject_.WrittenAt(), message); }
    void FailAt(const Origin& origin, std::string_view message);

private:
    const Object& subject_;
    std::vector<std::string>& errors_;
};

} // namespace wenla
