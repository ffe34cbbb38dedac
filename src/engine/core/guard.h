/// The fence round every call from the engine into game code.
#pragma once

#include "engine/core/object.h"

#include <exception>
#include <string_view>

namespace wenla {

void ReportFailure(const Object* subject, std::string_view what, const std::exception& error);

/// Runs `call`. If it throws, logs an error that names `subject` and `what`, and ends only that call.
template <class Call>
bool Guard(const Object* subject, std::string_view what, Call&& call) {
    const Hold<const Object> memory = subject ? Hold<const Object>(*subject) : Hold<const Object>();
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportFailure(subject, what, error);
        return false;
    }
}

} // namespace wenla
