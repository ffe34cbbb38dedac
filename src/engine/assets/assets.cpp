/*
 * Keeps one object for each document id, loads it on first request and frees it when unused.
 * LoadObject puts an object in the library before filling it, and takes it out again if that
 * fails. Assets made at run time come in through Adopt and are freed at the end of a frame, while
 * loaded ones wait until Sweep has been called. SetStore must come before any load, as Store
 * throws without one. Check reads and validates a document and returns the errors as text.
 */
#include "engine/assets/assets.h"

#include "engine/assets/document_reader.h"
#include "engine/assets/templates.h"
#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/types/content_check.h"

#include <algorithm>
#include <map>

namespace wenla {

namespace {

struct Loaded {
    // This Hold does not count as use: an entry with a RefCount of 0 is free to go although it is
    // held here.
    Hold<Object> object;
    std::vector<Ref<Asset>> inlineAssets;
};

struct Library {
    AssetStore* store = nullptr;
    std::map<std::string, Loaded, std::less<>> loaded;
    std::vector<Hold<Asset>> made;
    /// The ids read since the outermost load began. If that fails, all go: they may point into it.
    std::vector<std::string> loading;
    bool sweepWanted = false;
    // Set by Check and left on, so later loads also read in this mode.
    bool checking = false;
};

Library& State() {
    return PerRun<Library>();
}

/// Says whether it freed any.
bool FreeUnusedMade() {
    return std::erase_if(State().made, [](const Hold<Asset>& asset) {
               // One marked dead by Destroy goes even while something still refers to it.
               return !asset->IsAlive() || asset->RefCount() == 0;
           }) > 0;
}

bool FreeUnusedLoaded() {
    return std::erase_if(State().loaded, [](const auto& entry) {
               const Object* object = entry.second.object.Get();
               // The cast gives null for templates, so only assets are freed and templates stay
               // loaded.
               return dynamic_cast<const Asset*>(object) && object->RefCount() == 0;
           }) > 0;
}

void Validate(const Object& object, std::vector<std::string>& errors) {
    ContentCheck check(object, errors);
    try {
        object.Validate(check);
    } catch (const ContentError& error) {
        errors.emplace_back(error.what());
    } catch (const std::exception& error) {
        check.Fail(error.what());
    }
    // A scene object brings in the components of its whole tree, those on inactive objects too.
    if (const auto* root = dynamic_cast<const SceneObject*>(&object)) {
        for (const Ref<Component>& component : root->FindAllBelow<Component>(Search::IncludeInactive)) {
            Validate(*component, errors);
        }
    }
}

void ValidateDocument(const std::string& id, const Value& document, std::vector<std::string>& errors) {
    std::vector<Ref<Asset>> inlineAssets;
    std::vector<Hold<SceneObject>> roots;
    if (IsSceneDocument(document)) {
        // LoadObject refuses scenes, so a scene is read here directly, and `roots` keeps it alive
        // while it is validated.
        DocumentReader reader(true);
        roots = reader.ReadScene(document);
        inlineAssets = reader.InlineAssets();
    } else if (!IsPartialTemplate(document)) {
        Validate(*Assets::LoadObject(id), errors);
        inlineAssets = State().loaded.at(id).inlineAssets;
    }
    for (const Hold<SceneObject>& root : roots) {
        Validate(*root, errors);
    }
    for (const Ref<Asset>& asset : inlineAssets) {
        Validate(*asset, errors);
    }
}

} // namespace

Ref<Object> Assets::LoadObject(std::string_view key) {
    Library& library = State();
    const std::optional<std::string> id = Store().IdOf(key);
    if (!id) {
        return {};
    }
    // This also finds an object that is still being filled, so documents that refer to each other
    // end here and not in endless recursion.
    if (const auto known = library.loaded.find(*id); known != library.loaded.end()) {
        return known->second.object.Get();
    }
    const Value* document = Store().Document(*id);
    if (!document || IsSceneDocument(*document)) {
        return {};
    }

    DocumentReader reader(library.checking);
    const Hold<Object> object = reader.Build(*id, *document);
    if (auto* asset = dynamic_cast<Asset*>(object.Get())) {
        // Set before Fill, so that the asset already has its id while its references are read.
        asset->id_ = *id;
        asset->name_ = NameInId(*id);
    }
    const std::size_t before = library.loading.size();
    library.loading.push_back(*id);
    // Must come before Fill, or a reference back to this id would build a second instance.
    library.loaded[*id].object = object;
    try {
        reader.Fill();
    } catch (...) {
        // Drops this id and all that were read after it. If A loads B and then fails, `before` is
        // 0 and both go; if B fails, it goes first and the exception then takes A as well.
        for (; library.loading.size() > before; library.loading.pop_back()) {
            library.loaded.erase(library.loading.back());
        }
        throw;
    }
    library.loaded[*id].inlineAssets = reader.InlineAssets();
    // Only the outermost load clears the list. An inner one leaves its ids there, so that a later
    // failure further out can still undo them.
    if (before == 0) {
        library.loading.clear();
    }
    return object.Get();
}

void Assets::Adopt(Hold<Asset> asset) {
    State().made.push_back(std::move(asset));
}

void Assets::Destroy(Asset& asset) {
    // Loaded assets belong to their documents, which may load them again.
    const auto& made = State().made;
    // Only marks an adopted asset dead; the next EndFrame drops it from the library.
    if (std::any_of(made.begin(), made.end(),
                    [&](const Hold<Asset>& each) { return each.Get() == &asset; })) {
        asset.MarkDead();
    }
}

void Assets::Sweep() {
    // Only a request: the work waits for EndFrame.
    State().sweepWanted = true;
}

int Assets::LoadedCount() {
    return static_cast<int>(State().loaded.size() + State().made.size());
}

std::vector<std::string> Assets::Check(std::string_view id) {
    State().checking = true;
    std::vector<std::string> errors;
    try {
        const Value* document = Store().Document(id);
        if (!document) {
            return {Format("there is no '{}' in the content", id)};
        }
        ValidateDocument(std::string(id), *document, errors);
    } catch (const std::exception& error) {
        errors.emplace_back(error.what());
    }
    return errors;
}

AssetStore& Assets::Store() {
    if (!State().store) {
        throw std::logic_error("there is no content: the engine is not running");
    }
    return *State().store;
}

void Assets::SetStore(AssetStore& store) {
    // Keeps just the address, so the store must outlive its use here.
    State().store = &store;
}

void Assets::EndFrame() {
    Library& library = State();
    FreeUnusedMade();
    // Resets the flag before sweeping, so a Sweep called from within OnSweep counts for the next
    // frame.
    if (!std::exchange(library.sweepWanted, false)) {
        return;
    }
    // Freeing a sprite may leave its texture unused.
    while (FreeUnusedLoaded() || FreeUnusedMade()) {
    }
    for (const auto& [id, entry] : library.loaded) {
        if (auto* asset = dynamic_cast<Asset*>(entry.object.Get())) {
            Guard(asset, "OnSweep", [&] { asset->OnSweep(); });
        }
    }
}

} // namespace wenla
