/*
 * Answers from the shared job, whose state the catalogue moves on, and treats a handle without a
 * job like a released one.
 */
#include "engine/content/load_handle.h"

#include "engine/content/catalogue_job.h"
#include "engine/scene/world.h"

namespace wenla {

LoadStatus LoadHandle::Status() const {
    return job_ ? job_->status : LoadStatus::None;
}

float LoadHandle::Progress() const {
    return IsValid() ? job_->progress : 0;
}

std::string LoadHandle::Error() const {
    return Failed() ? job_->error : std::string();
}

const LoadHandle& LoadHandle::Then(const Callback<const LoadHandle&>& done) const {
    if (IsRunning()) {
        job_->listeners.push_back(done);
    } else if (IsValid()) {
        done(*this);
    }
    return *this;
}

LoadHandle::operator Wait() const {
    return While([handle = *this] { return handle.IsRunning(); });
}

void LoadHandle::Release() const {
    // A listener may own this very handle.
    if (const std::shared_ptr<CatalogueJob> job = job_) {
        *job = CatalogueJob();
        // A fresh job starts out as running; left so, with no work to end it, its handles would
        // wait for ever.
        job->status = LoadStatus::None;
    }
}

std::vector<Ref<Object>> LoadHandle::LoadedObjects() const {
    return job_ ? job_->loaded : std::vector<Ref<Object>>();
}

void SceneLoad::Activate() const {
    // A raw pointer, since a shared one kept in the job's own listeners would make it own itself.
    // Emptying `heldScene` makes a second call do nothing.
    Then([job = job_.get()](const LoadHandle& load) {
        if (load.Succeeded() && !job->heldScene.empty()) {
            World::LoadScene(std::exchange(job->heldScene, {}));
        }
    });
}

} // namespace wenla
