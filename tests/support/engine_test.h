/// A running engine with no host, whose content is YAML written in the test.
#pragma once

#include "engine/assets/asset_store.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "support/captured_log.h"

#include <map>

namespace wenla {

class MemoryStore final : public AssetStore {
public:
    /// `path` ends in ".scene.yaml" for a scene, and in ".yaml" for a library of templates and assets.
    void AddYaml(std::string_view path, std::string_view text);
    void AddFile(std::string name, Bytes bytes) { files_[std::move(name)] = std::move(bytes); }

    std::optional<std::string> IdOf(std::string_view key) const override;
    const Value* Document(std::string_view id) override;
    std::optional<Bytes> File(std::string_view name) override;
    std::vector<std::string> Addresses(std::string_view prefix) const override;

private:
    void Add(const std::string& id, const Value& document);

    std::map<std::string, Value, std::less<>> documents_;
    std::map<std::string, std::string, std::less<>> addresses_;
    std::map<std::string, Bytes, std::less<>> files_;
};

class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Replaces the scene with these objects, a YAML list, and runs the frame in which they wake and start.
    void LoadObjects(std::string_view objects);
    void Step(int frames = 1);
    void RunFor(float seconds);

    /// The object of that name, active or not.
    static SceneObject& Named(std::string_view name) {
        return *World::FindNamed(name, Search::IncludeInactive);
    }
    template <class T>
    static T& On(std::string_view name) {
        return *Named(name).Get<T>();
    }

    CapturedLog log;
    MemoryStore store;
    FrameTime time;
    std::optional<Engine> engine;
};

} // namespace wenla
