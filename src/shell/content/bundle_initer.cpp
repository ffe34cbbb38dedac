/*
 * Fetches the content of one label, polling the download once a frame until it stops running.
 */
#include "shell/content/bundle_initer.h"

#include "engine/content/catalogue.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/types/type_table.h"

namespace wenla::DynamicLoad {

void BundleIniter::Describe(TypeTable<BundleIniter>& type) {
    type.Required("label", &BundleIniter::label).Field("clearCashOnStart", &BundleIniter::clearCashOnStart);
}

Routine BundleIniter::Download() {
    if (clearCashOnStart) {
        // Clearing has to come before the download starts, so that what was stored is fetched
        // afresh.
        Catalogue::ClearDownloads(label);
    }
    Log::Info("package download started {0}", Time::Now());
    const LoadHandle download = Catalogue::Download(label);
    while (download.IsRunning()) {
        Log::Info("Progress: {0}", download.Progress());
        co_await NextFrame();
    }
    if (download.Failed()) {
        Log::Warning("The package {} did not arrive: {}", label, download.Error());
    }
    // Logged after a failure too, so it marks the end of the attempt, not its success.
    Log::Info("Finished {0}", Time::Now());
}

} // namespace wenla::DynamicLoad
