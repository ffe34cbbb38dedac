/// The stored settings: integers, floats and texts by key. They are the game's save.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace wenla {

using SettingValue = std::variant<int, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;
using SettingKeys = std::set<std::string, std::less<>>;

/// Where a host keeps the settings between runs.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;

    virtual SettingValues Load() = 0;
    /// Stores every key of `changed`, wholly or not at all; one that `all` lacks was deleted.
    /// Throws when nothing was stored.
    virtual void Store(const SettingValues& all, const SettingKeys& changed) = 0;
    /// After `Load`: the folder where nothing can be kept in this run, because what lies there could not be
    /// read, and writing would replace it unread. Empty while all is well.
    virtual std::string UnusableFolder() const { return {}; }
    /// Where the settings are kept, as the player would be told of it; empty when there is no such place.
    virtual std::string Folder() const { return {}; }
};

/// Nobody calls "save": the engine commits each frame's writes together when the frame ends.
class SettingsStore {
public:
    /// Without a backend the settings last as long as the store.
    explicit SettingsStore(std::unique_ptr<SettingsBackend> backend = nullptr);

    /// A key that is absent, or holds another kind of value, reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Delete(std::string_view key);
    void DeleteAll();

    const SettingValue* Find(std::string_view key) const;
    void Set(std::string_view key, SettingValue value);
    const SettingValues& All() const { return values_; }
    /// Where the save should be, when the game goes on in memory because nothing can be kept there in this
    /// run; empty while the save is kept. The backend has logged why.
    const std::string& UnusableFolder() const { return unusableFolder_; }
    /// Whether what is played is not reaching the save: the folder cannot be used, or `kFailuresBeforeUnkept`
    /// commits in a row have failed and none has succeeded since. The writes go on being tried meanwhile, and
    /// the first that succeeds carries all of them.
    bool IsUnkept() const;
    /// Where the save is, or should be, as the player would be told of it; may be empty.
    std::string Folder() const;

    /// A commit or two may fail for a moment; this many in a row mean the save has stopped.
    static constexpr int kFailuresBeforeUnkept = 3;

    /// The engine's call at the end of a frame. After a failure it rests a while before trying again.
    void EndFrame();
    /// Commits at once, for pause and quit. False when the writes are still only in memory.
    bool Commit();

private:
    template <class T>
    const T* FindAs(std::string_view key) const;

    std::unique_ptr<SettingsBackend> backend_;
    SettingValues values_;
    SettingKeys changed_;
    std::string unusableFolder_;
    int framesUntilRetry_ = 0;
    /// Since the last commit that succeeded.
    int failures_ = 0;
};

} // namespace wenla
