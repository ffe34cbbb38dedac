/*
 * Turns requests for keys into jobs that wait for missing packs and then run a closure to load,
 * copy or switch scenes. `StartJob` is their common way in: it checks the keys, attaches a
 * transfer for each missing pack and puts the job on the run's list. `Update` later advances the
 * listed jobs and drops those no longer running. `DownloadSize` and `ClearDownloads` need no job
 * and ask the store directly.
 */
#include "engine/content/catalogue.h"

#include "engine/content/catalogue_job.h"
#include "engine/content/pack_store.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <set>

namespace wenla {
namespace {

struct RunningJobs {
    std::vector<std::shared_ptr<CatalogueJob>> jobs;
};

/// Null under any other store, which has everything at hand.
PackStore* Packs() {
    return dynamic_cast<PackStore*>(&Assets::Store());
}

bool IsKnown(const std::string& key) {
    return Assets::Exists(key) || (Packs() && !Packs()->PacksLabelled(key).empty());
}

std::string UnknownKey(const std::string& key) {
    return Format("The catalogue has nothing called '{}'", key);
}

// Gathers the packs of all keys and what those need into one set before dropping the local ones,
// so a shared pack counts once. If one key lies in pack 2, which needs 0, and another in pack 0,
// the set is {0, 2}; with 0 on the device only 2 remains.
std::set<std::size_t> MissingPacks(const ContentKeys& keys) {
    std::set<std::size_t> missing;
    if (PackStore* store = Packs()) {
        for (const std::string& key : keys.keys) {
            for (const std::size_t pack : store->PacksOf(key)) {
                const std::vector<std::size_t>& needs = store->Index().packs[pack].needs;
                missing.insert(needs.begin(), needs.end());
                missing.insert(pack);
            }
        }
        std::erase_if(missing, [&](std::size_t pack) { return store->Shelf().IsLocal(pack); });
    }
    return missing;
}

// One unknown key fails the whole job, yet only through its `work`: with no transfers to wait for,
// the first `Advance` runs it, so the caller has time to add listeners.
std::shared_ptr<CatalogueJob> StartJob(const ContentKeys& keys, std::function<void(CatalogueJob&)> work) {
    auto job = std::make_shared<CatalogueJob>();
    const auto unknown = std::find_if_not(keys.keys.begin(), keys.keys.end(), IsKnown);
    if (unknown != keys.keys.end()) {
        job->work = [error = UnknownKey(*unknown)](CatalogueJob& self) { self.End(error); };
    } else {
        job->work = std::move(work);
        for (const std::size_t pack : MissingPacks(keys)) {
            job->transfers.push_back(Packs()->Shelf().Fetch(pack));
        }
    }
    PerRun<RunningJobs>().jobs.push_back(job);
    return job;
}

} // namespace

LoadHandle Catalogue::Initialize() {
    return Download(std::vector<std::string>());
}

std::int64_t Catalogue::DownloadSize(const ContentKeys& keys) {
    for (const std::string& key : keys.keys) {
        if (!key.empty() && !IsKnown(key)) {
            Log::Warning(UnknownKey(key));
        }
    }
    std::int64_t size = 0;
    for (const std::size_t pack : MissingPacks(keys)) {
        size += Packs()->Index().packs[pack].size;
    }
    return size;
}

LoadHandle Catalogue::Download(const ContentKeys& keys) {
    return LoadHandle(StartJob(keys, [](CatalogueJob& job) { job.End(); }));
}

void Catalogue::ClearDownloads(const ContentKeys& keys) {
    if (PackStore* store = Packs()) {
        for (const std::string& key : keys.keys) {
            for (const std::size_t pack : store->PacksOf(key)) {
                store->Shelf().Discard(pack);
            }
        }
    }
}

std::shared_ptr<CatalogueJob> Catalogue::StartLoad(const ContentKeys& keys, Loader load) {
    return StartJob(keys, [keys, load](CatalogueJob& job) {
        std::string error;
        // The loop goes on past a failure so that `loaded` keeps whatever could be loaded, while
        // `error` names the last key that failed. With b and c missing from a, b, c, the job fails
        // with a loaded and c named.
        for (const std::string& key : keys.keys) {
            if (Ref<Object> loaded = load(key)) {
                job.loaded.push_back(std::move(loaded));
            } else {
                error = Format("'{}' is missing or is not of the type asked for", key);
            }
        }
        job.End(error);
    });
}

AssetLoad<SceneObject> Catalogue::Instantiate(const Address<SceneObject>& address) {
    return AssetLoad<SceneObject>(StartJob(address, [address](CatalogueJob& job) {
        const Ref<SceneObject> source = LoadNow(address);
        if (!source) {
            return job.End(Format("'{}' is missing or is no template", address.key));
        }
        job.loaded.emplace_back(&World::Instantiate(*source));
        job.End();
    }));
}

SceneLoad Catalogue::LoadScene(const std::string& key) {
    return SceneLoad(StartJob(key, [key](CatalogueJob& job) {
        // The job stays running until the callback comes. If its handle is released before that,
        // `End` finds the status no longer running and does nothing.
        World::LoadScene(key, [job = job.shared_from_this()](const std::string& error) { job->End(error); });
    }));
}

SceneLoad Catalogue::PrepareScene(const std::string& key) {
    return SceneLoad(StartJob(key, [key](CatalogueJob& job) {
        if (!World::HasScene(key)) {
            return job.End(Format("'{}' is missing or is no scene", key));
        }
        job.heldScene = key;
        job.End();
    }));
}

void Catalogue::Update() {
    if (PackStore* store = Packs()) {
        store->Update();
    }
    std::vector<std::shared_ptr<CatalogueJob>>& jobs = PerRun<RunningJobs>().jobs;
    // By number, since listeners start new jobs; those wait for the next frame.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        jobs[i]->Advance();
    }
    // Released jobs have the status `None` and go here too.
    std::erase_if(jobs, [](const auto& job) { return job->status != LoadStatus::Running; });
}

} // namespace wenla
