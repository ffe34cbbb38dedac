/*
 * Shares one process-wide count of spare threads among all parallel loops, nested ones included.
 * The calling thread works through the jobs too, so a loop makes progress even when no thread is
 * spare.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace wenla {
namespace {

// Counts threads beyond the one that calls. hardware_concurrency may give 0 when it does not know,
// which is taken as 1.
std::atomic<int> spareThreads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) - 1;

bool TakeSpareThread() {
    int spare = spareThreads;
    // A failed exchange reloads `spare`, so the test sees the latest count. That count can drop
    // below zero for a while, hence `> 0`.
    while (spare > 0) {
        if (spareThreads.compare_exchange_weak(spare, spare - 1)) {
            return true;
        }
    }
    return false;
}

} // namespace

void SetThreadCount(int count) {
    spareThreads = std::max(count, 1) - 1;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto runNext = [&] {
        const std::size_t index = next++;
        if (index >= count) {
            return false;
        }
        try {
            job(index);
        } catch (...) {
            // Each slot is written by the one thread that drew its index and read after the joins,
            // so it needs no lock. The remaining jobs still run.
            failures[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> threads;
    do {
        // Helpers are sought again after each job done here, as other loops may have given threads
        // back. At least two jobs must be left, one for this thread and one for the helper.
        while (next + 1 < count && threads.size() + 1 < count && TakeSpareThread()) {
            threads.emplace_back([&] {
                while (runNext()) {
                }
                ++spareThreads;
            });
        }
    } while (runNext());

    // While this thread only waits, the jobs still running may use its place.
    ++spareThreads;
    // Clearing joins the threads, which use this call's locals by reference.
    threads.clear();
    --spareThreads;

    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

} // namespace wenla
