/*
 * Runs an engine on content held in memory and on a clock that the test moves by hand. YAML is
 * split into documents with ids, which the engine finds by id or address; LoadObjects wraps a list
 * of objects as a scene and loads it. Time passes only through Step.
 */
#include "support/engine_test.h"

#include "bake/yaml.h"
#include "engine/core/maths.h"
#include "game/game_types.h"

#include <fstream>
#include <iterator>

namespace wenla {
namespace {

const Bytes& DefaultFontFile() {
    // Read once and kept, since each test's store gets a copy.
    static const Bytes bytes = [] {
        std::ifstream file(WENLA_FONT_FILE, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(file), {});
    }();
    return bytes;
}

} // namespace

void MemoryStore::AddYaml(std::string_view path, std::string_view text) {
    // The id ends at the first dot. A scene is one document, so test.scene.yaml becomes test; a
    // library gives one per top-level key, so Text in cut_scenes.yaml becomes cut_scenes#Text.
    const std::string fileId(path.substr(0, path.find('.')));
    const Value parsed = ParseYaml(text, path);
    if (path.ends_with(".scene.yaml")) {
        Add(fileId, parsed);
        return;
    }
    for (const auto& [name, entry] : parsed.Members()) {
        Add(fileId + '#' + name, entry);
    }
}

void MemoryStore::Add(const std::string& id, const Value& document) {
    documents_[id] = document;
    if (const Value* address = document.Find("address")) {
        addresses_[address->AsText()] = id;
    }
}

std::optional<std::string> MemoryStore::IdOf(std::string_view key) const {
    // An id goes before an equal address.
    if (documents_.contains(key)) {
        return std::string(key);
    }
    const auto address = addresses_.find(key);
    return address == addresses_.end() ? std::nullopt : std::optional(address->second);
}

const Value* MemoryStore::Document(std::string_view id) {
    const auto found = documents_.find(id);
    return found == documents_.end() ? nullptr : &found->second;
}

std::optional<Bytes> MemoryStore::File(std::string_view name) {
    const auto found = files_.find(name);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> MemoryStore::Addresses(std::string_view prefix) const {
    std::vector<std::string> matching;
    for (const auto& [address, id] : addresses_) {
        if (address.starts_with(prefix)) {
            matching.push_back(address);
        }
    }
    return matching;
}

EngineTest::EngineTest() {
    // Types and the default font must be there before the engine is built on the store. The fixed
    // date makes runs repeatable.
    RegisterAllTypes();
    store.AddYaml("fonts.yaml", "Default: {asset: Font, address: Fonts/Default, file: default.ttf}");
    store.AddFile("default.ttf", DefaultFontFile());
    time.utc = *DateTime::ParseIso("2026-06-01T10:00:00");
    engine.emplace(store, 1);
    Time::SetWallClock(time);
}

void EngineTest::LoadObjects(std::string_view objects) {
    // Indented whole, so that both a block list and a flow list can follow the key.
    store.AddYaml("test.scene.yaml", "objects:\n " + ReplaceAll(objects, "\n", "\n "));
    World::LoadScene("test", [](const std::string& error) { EXPECT_EQ(error, ""); });
    Step();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        time.utc = time.utc.AddSeconds(time.elapsed);
        engine->Step(time);
    }
}

void EngineTest::RunFor(float seconds) {
    // Rounds to whole frames: with frames of 0.02 seconds, 0.5 seconds would be 25 steps.
    Step(RoundToInt(seconds / static_cast<float>(time.elapsed)));
}

} // namespace wenla
