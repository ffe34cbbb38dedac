/// A `dynamic_cast` for the searches that run over every component in every frame.
#pragma once

#include "engine/core/object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace wenla {

/// `object` as a `T`, or null. The answer is the same for all objects of one class, so it is remembered.
template <class T>
T* CastTo(Object& object) {
    struct Answer {
        const std::type_info* asked = nullptr;
        bool matches = false;
        std::ptrdiff_t offset = 0;
    };
    // A prime, since the addresses that pick a slot are all aligned.
    constexpr std::size_t kSlots = 127;
    static thread_local std::array<Answer, kSlots> answers;

    const std::type_info* type = &typeid(object);
    auto* const bytes = reinterpret_cast<std::byte*>(&object);
    Answer& answer = answers[reinterpret_cast<std::uintptr_t>(type) % kSlots];
    if (answer.asked != type) {
        const auto* match = reinterpret_cast<const std::byte*>(dynamic_cast<T*>(&object));
        answer = {type, match != nullptr, match ? match - bytes : 0};
    }
    return answer.matches ? reinterpret_cast<T*>(bytes + answer.offset) : nullptr;
}

} // namespace wenla
