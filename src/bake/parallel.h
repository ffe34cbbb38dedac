/// Spreads independent jobs over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace wenla {

/// Limits how many threads all `ParallelFor` calls together may keep busy. Call it between them.
void SetThreadCount(int count);

/// Runs `job(0)` to `job(count - 1)` and waits for them; rethrows the failure of the lowest index.
/// Calls may nest: an inner one takes on whichever threads the outer one has no more work for.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace wenla
