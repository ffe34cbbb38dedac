/*
 * Runs a whole bake: lists the sources, takes each from the cache or bakes it in parallel, then
 * plans, checks and writes the packs. Errors from every stage gather in one BakeResult, and any
 * error from baking keeps the packing from starting. A source that cannot be read throws instead,
 * which ends the bake. The errors are sorted at the end, since the threads finish in no fixed
 * order.
 */
#include "bake/baker.h"

#include "bake/bake_cache.h"
#include "bake/file_io.h"
#include "bake/packing/pack_check.h"
#include "bake/packing/pack_plan.h"
#include "bake/packing/pack_set.h"
#include "bake/parallel.h"
#include "bake/text/text_steps.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <set>

namespace wenla {
namespace fs = std::filesystem;
namespace {

/// A file that was not in the cache.
struct Job {
    const BakeStep* step;
    SourceFile source;
    std::string cacheKey;
    // Points into the vector that BakeSources returns, which must not be resized while jobs are
    // waiting or running.
    BakedSource* baked;
};

/// Notes for people, and what editors leave lying about.
bool IsIgnored(const std::string& name) {
    return name.starts_with('.') || name.ends_with('~') || name.ends_with(".md");
}

std::vector<std::string> ListSources(const fs::path& root) {
    std::vector<std::string> paths;
    for (fs::recursive_directory_iterator entry(root), end; entry != end; ++entry) {
        const std::string path = entry->path().lexically_relative(root).generic_string();
        if (IsIgnored(entry->path().filename())) {
            // For an ignored folder this skips all that is in it; for a file it changes nothing.
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file() && path != PackPlan::kFileName) {
            paths.push_back(path);
        }
    }
    // The font lies at a place fixed at build time, so the walk does not supply it; ReadSource
    // maps this path to the real file.
    paths.emplace_back(FontStep::kPath);
    // Directory order is unspecified, and sorting makes it the same on every machine.
    std::sort(paths.begin(), paths.end());
    return paths;
}

SourceFile ReadSource(const fs::path& root, const std::string& path) {
    const fs::path location = path == FontStep::kPath ? fs::path(WENLA_FONT_FILE) : root / path;
    std::optional<std::string> bytes = ReadFileIfAny(location);
    if (!bytes) {
        throw std::runtime_error("cannot read " + location.string());
    }
    return {path, std::move(*bytes)};
}

const BakeStep* StepFor(const std::string& path) {
    for (const std::unique_ptr<BakeStep>& step : BakeSteps()) {
        if (step->Takes(path)) {
            return step.get();
        }
    }
    return nullptr;
}

void RunJobs(std::vector<Job> jobs, const BakeCache& cache, const BakeOptions& options, BakeResult& result) {
    // The largest first, so that no core is left alone with a long one at the end.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return a.source.bytes.size() > b.source.bytes.size();
    });
    std::mutex reporting;
    ParallelFor(jobs.size(), [&](std::size_t i) {
        const Job& job = jobs[i];
        BakeOutput output(job.source.path);
        output.Attempt(1, [&] { job.step->Bake(job.source, output); });
        const std::vector<std::string> errors = output.errors;
        // A source with errors is not cached, so it is baked again, and its errors told again, on
        // the next run.
        if (errors.empty()) {
            job.baked->Take(std::move(output));
            cache.Keep(job.cacheKey, *job.baked);
        }

        // Each job fills a BakedSource of its own without the lock; the lock guards the shared
        // result and keeps the progress calls apart.
        const std::lock_guard lock(reporting);
        result.errors.insert(result.errors.end(), errors.begin(), errors.end());
        ++result.bakedCount;
        if (options.onProgress) {
            // The total is the number of jobs, not of sources: with 100 sources and 97 hits it
            // counts to 3.
            options.onProgress(result.bakedCount, jobs.size(), job.source.path);
        }
    });
}

std::vector<BakedSource> BakeSources(const std::vector<std::string>& paths, const BakeOptions& options,
                                     BakeResult& result) {
    const BakeCache cache(options.cache);
    // Given its full size at once, because the jobs keep pointers to its elements.
    std::vector<BakedSource> baked(paths.size());
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        baked[i].path = paths[i];
        const BakeStep* step = StepFor(paths[i]);
        if (!step) {
            result.errors.emplace_back(
                ContentError(Origin(paths[i], 1), "the baker knows no content by such a file name").what());
            continue;
        }
        baked[i].alwaysBuiltIn = step->IsAlwaysBuiltIn();
        SourceFile source = ReadSource(options.content, paths[i]);
        std::string key = BakeCache::KeyOf(*step, source);
        if (!cache.Fetch(key, baked[i])) {
            jobs.push_back({step, std::move(source), std::move(key), &baked[i]});
        }
    }
    if (!jobs.empty()) {
        RunJobs(std::move(jobs), cache, options, result);
        // A run that found everything in the cache skips this scan of the folder.
        cache.Prune();
    }
    return baked;
}

// A source "menu/a.yaml" with documents in the sections "" and "x" gives "menu/a.yaml" and
// "menu/a.yaml#x". The set drops repeats and sorts.
std::vector<std::string> ClaimablePaths(const std::vector<BakedSource>& sources) {
    std::set<std::string> paths;
    for (const BakedSource& source : sources) {
        paths.insert(source.path);
        for (const BakedSource::Document& document : source.documents) {
            paths.insert(source.PathOf(document.section));
        }
    }
    return {paths.begin(), paths.end()};
}

void PackSources(const std::vector<BakedSource>& sources, const BakeOptions& options, BakeResult& result) {
    // A missing plan file counts as an empty plan.
    const std::string planText = ReadFileIfAny(options.content / PackPlan::kFileName).value_or("");
    PackSet packs(PackPlan(planText, ClaimablePaths(sources), result.errors), sources, result.errors);
    if (result.errors.empty()) {
        // The list is empty here, so assigning to it loses no earlier error.
        result.errors = CheckPacks(packs);
    }
    if (!result.errors.empty()) {
        return;
    }
    packs.Write(options.output, options.remoteOutput.empty() ? options.output : options.remoteOutput);
    for (std::size_t i = 0; i < packs.shares.size(); ++i) {
        // The shares run parallel to the packs of the index: share i belongs to pack i.
        for (const auto& [path, bytes] : packs.shares[i]) {
            result.sizes.push_back({path, packs.index.packs[i].name, packs.index.packs[i].remote, bytes});
        }
    }
}

/// A mistake in a template is met again in every scene that uses it, but is told once.
void TidyErrors(std::vector<std::string>& errors) {
    const auto placeOf = [](const std::string& error) {
        const std::size_t colon = error.find(':');
        // The line is compared as a number, so "a.yaml:9" comes before "a.yaml:10", which plain
        // text order would reverse. The whole text comes last in the key and brings equal errors
        // together, as std::unique removes only neighbours.
        return std::tuple(error.substr(0, colon), std::atoi(error.c_str() + (colon + 1)), error);
    };
    std::sort(errors.begin(), errors.end(),
              [&](const auto& a, const auto& b) { return placeOf(a) < placeOf(b); });
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
}

} // namespace

BakeResult BakeContent(const BakeOptions& options) {
    BakeResult result;
    const std::vector<BakedSource> sources = BakeSources(ListSources(options.content), options, result);
    result.sourceCount = sources.size();
    // A file that did not bake would make every reference to it look wrong too.
    if (result.errors.empty()) {
        PackSources(sources, options, result);
    }
    TidyErrors(result.errors);
    return result;
}

} // namespace wenla
