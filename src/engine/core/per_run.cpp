#include "engine/core/per_run.h"

#include <vector>

namespace wenla {

namespace {

struct Reset {
    void (*function)(void*);
    void* state;
};

std::vector<Reset>& Resets() {
    static std::vector<Reset> resets;
    return resets;
}

} // namespace

void detail::AtEndOfRun(void (*reset)(void*), void* state) {
    Resets().push_back({reset, state});
}

void ResetRunState() {
    // A destructor may bring other state back to life, which then joins the list again.
    while (!Resets().empty()) {
        const Reset reset = Resets().back();
        Resets().pop_back();
        reset.function(reset.state);
    }
}

} // namespace wenla
