/// The script's half of this host, page/page.js.
#pragma once

#include <emscripten/val.h>

#include <string_view>

namespace wenla {

using JsValue = emscripten::val;

/// No function of it throws: a failure is in what it returns.
inline JsValue Page() {
    return JsValue::module_property("page");
}

/// A window on our own memory, valid only during the call that it is passed to.
inline JsValue ViewOf(std::string_view bytes) {
    return JsValue(
        emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

} // namespace wenla
