/*
 * Serves settings from values_, a map filled once from the backend, and collects the touched keys
 * in changed_. Setting and deleting alter memory only; Commit passes the map and those keys to the
 * backend and forgets the keys once that succeeds. EndFrame commits every frame, except while it
 * rests after a failure.
 */
#include "engine/device/settings_store.h"

#include "engine/core/log.h"

namespace wenla {
namespace {

// A failed commit makes EndFrame skip 60 calls; the 61st tries again.
constexpr int kFramesBetweenRetries = 60;

} // namespace

SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend) : backend_(std::move(backend)) {
    if (backend_) {
        values_ = backend_->Load();
        unusableFolder_ = backend_->UnusableFolder();
    }
}

const SettingValue* SettingsStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

template <class T>
const T* SettingsStore::FindAs(std::string_view key) const {
    // get_if takes a null pointer and gives null back, so an absent key and a wrong type look the
    // same. Nothing is converted: a key set to the int 1 reads as the fallback in GetFloat.
    return std::get_if<T>(Find(key));
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = FindAs<float>(key);
    return value ? *value : fallback;
}

std::string SettingsStore::GetText(std::string_view key, std::string_view fallback) const {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SettingsStore::Set(std::string_view key, SettingValue value) {
    // Some components write the same value every frame, which must not reach the disk.
    if (const SettingValue* old = Find(key); old && *old == value) {
        return;
    }
    changed_.emplace(key);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::Delete(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        // Noted before the erase, as `key` may view the very text stored in that entry.
        changed_.emplace(key);
        values_.erase(found);
    }
}

void SettingsStore::DeleteAll() {
    for (const auto& entry : values_) {
        // Adds to the set, so keys deleted earlier and not yet committed stay in it.
        changed_.insert(entry.first);
    }
    values_.clear();
}

bool SettingsStore::IsUnkept() const {
    return !unusableFolder_.empty() || failures_ >= kFailuresBeforeUnkept;
}

std::string SettingsStore::Folder() const {
    if (!unusableFolder_.empty() || !backend_) {
        return unusableFolder_;
    }
    return backend_->Folder();
}

void SettingsStore::EndFrame() {
    // Only EndFrame observes the rest; a direct Commit tries at once.
    if (framesUntilRetry_ > 0) {
        --framesUntilRetry_;
        return;
    }
    Commit();
}

bool SettingsStore::Commit() {
    if (changed_.empty()) {
        return true;
    }
    // Trying again cannot mend it, and the launch has said so once.
    if (!unusableFolder_.empty()) {
        return false;
    }
    try {
        // Without a backend this falls through as a success, which keeps changed_ from growing.
        if (backend_) {
            backend_->Store(values_, changed_);
        }
    } catch (const std::exception& error) {
        // Only the first failure in a row is logged. changed_ stays as it was, so the next attempt
        // carries these keys along with newer ones.
        if (failures_ == 0) {
            Log::Warning("The settings could not be saved, and will be tried again: {}", error.what());
        }
        ++failures_;
        framesUntilRetry_ = kFramesBetweenRetries;
        return false;
    }
    if (failures_ > 0) {
        Log::Info("The settings are being saved again");
    }
    failures_ = 0;
    framesUntilRetry_ = 0;
    changed_.clear();
    return true;
}

} // namespace wenla
