/*
 * Carries a job from its transfers through its work to its listeners. `Advance` polls the
 * transfers while the job runs, and success and failure alike go through `End`, which takes effect
 * only once.
 */
#include "engine/content/catalogue_job.h"

#include "engine/content/pack_shelf.h"
#include "engine/core/guard.h"

namespace wenla {

void CatalogueJob::Advance() {
    std::int64_t received = 0;
    std::int64_t size = 0;
    bool allHere = true;
    for (const std::shared_ptr<const PackTransfer>& transfer : transfers) {
        if (!transfer->error.empty()) {
            End(transfer->error);
            return;
        }
        received += transfer->received;
        size += transfer->size;
        allHere = allHere && transfer->done;
    }
    if (size > 0) {
        progress = static_cast<float>(received) / static_cast<float>(size);
    }
    if (allHere && work) {
        try {
            // Taken out of the member first, so it runs once and stays alive while `End` clears
            // `work` from inside it.
            std::exchange(work, nullptr)(*this);
        } catch (const std::exception& failure) {
            End(failure.what());
        }
    }
}

void CatalogueJob::End(std::string failure) {
    if (status != LoadStatus::Running) {
        return;
    }
    // Set before the listeners are called, so a `Then` from inside one runs at once instead of
    // joining a list already emptied.
    status = failure.empty() ? LoadStatus::Succeeded : LoadStatus::Failed;
    progress = failure.empty() ? 1 : progress;
    error = std::move(failure);
    transfers.clear();
    work = nullptr;

    const LoadHandle handle(shared_from_this());
    for (const Callback<const LoadHandle&>& listener : std::exchange(listeners, {})) {
        Guard(nullptr, "a listener of a load", [&] { listener(handle); });
    }
}

} // namespace wenla
