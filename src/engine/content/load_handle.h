/// Follows a download or a load of the catalogue.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/enums.h"
#include "engine/core/routine.h"

#include <memory>
#include <string>
#include <vector>

namespace wenla {

struct CatalogueJob;

WENLA_ENUM(LoadStatus, None, Running, Succeeded, Failed)

/// Copies share one job. Dropping them all does not stop it; `Release` does. What it loaded stays loaded
/// until it is released or its last handle is gone. An empty or released handle is safe to ask anything.
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<CatalogueJob> job) : job_(std::move(job)) {}

    /// `None` for an empty or released handle.
    LoadStatus Status() const;
    bool IsValid() const { return Status() != LoadStatus::None; }
    bool IsRunning() const { return Status() == LoadStatus::Running; }
    bool Succeeded() const { return Status() == LoadStatus::Succeeded; }
    bool Failed() const { return Status() == LoadStatus::Failed; }
    /// The share of its bytes that has arrived; 1 once it has succeeded.
    float Progress() const;
    /// Empty unless it failed. For a failed request it is that request's own text.
    std::string Error() const;

    /// Calls `done` when it has succeeded or failed; at once if it already has.
    const LoadHandle& Then(const Callback<const LoadHandle&>& done) const;
    /// `co_await handle;` goes on once it is no longer running.
    operator Wait() const;

    /// Stops it, drops its listeners and lets go of what it loaded. Every copy becomes invalid.
    void Release() const;

protected:
    std::vector<Ref<Object>> LoadedObjects() const;

    std::shared_ptr<CatalogueJob> job_;
};

template <class T>
class AssetLoad : public LoadHandle {
public:
    using LoadHandle::LoadHandle;

    /// None unless it has succeeded.
    Ref<T> Result() const {
        const std::vector<Ref<T>> all = Results();
        return all.empty() ? nullptr : all.front();
    }
    /// In the order of the keys; after a failure, those that could be loaded.
    std::vector<Ref<T>> Results() const {
        std::vector<Ref<T>> all;
        for (const Ref<Object>& object : LoadedObjects()) {
            all.push_back(object.As<T>());
        }
        return all;
    }

    const AssetLoad& Then(const Callback<const AssetLoad&>& done) const {
        LoadHandle::Then([done](const LoadHandle& handle) { done(AssetLoad(handle)); });
        return *this;
    }

private:
    explicit AssetLoad(const LoadHandle& handle) : LoadHandle(handle) {}
};

class SceneLoad : public LoadHandle {
public:
    using LoadHandle::LoadHandle;

    /// Lets a scene from `Catalogue::PrepareScene` replace the present one, as soon as it is ready.
    void Activate() const;
};

} // namespace wenla
