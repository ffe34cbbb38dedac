/*
 * Turns a key written in a content file into a document's id, trying the places near that file
 * before the whole content, and tells scenes and assets apart by their top-level keys.
 */
#include "engine/assets/keys.h"

#include "engine/assets/assets.h"
#include "engine/core/format.h"

namespace wenla {

namespace {

/// With its closing slash; empty at the root.
std::string_view FolderOf(std::string_view path) {
    return path.substr(0, path.rfind('/') + 1);
}

std::string BesideFile(std::string_view file, std::string_view key) {
    std::string_view folder = FolderOf(file);
    if (key.starts_with('#')) {
        // Cuts at the first dot of the file name, so "#Entry" in "common/ui.a.b" means
        // "common/ui#Entry". Starting after the folder ignores dots in folder names.
        return std::string(file.substr(0, file.find('.', folder.size()))).append(key);
    }
    constexpr std::string_view kUp = "../";
    while (key.starts_with(kUp) && !folder.empty()) {
        key.remove_prefix(kUp.size());
        // Drops the closing slash first, so that "a/b/" becomes "a/" and not itself.
        folder = FolderOf(folder.substr(0, folder.size() - 1));
    }
    return std::string(folder).append(key);
}

} // namespace

std::string ResolveKey(std::string_view key, const Value& written) {
    std::optional<std::string> id = Assets::Store().IdOf(BesideFile(written.WrittenAt().File(), key));
    if (!id) {
        id = Assets::Store().IdOf(key);
    }
    if (!id) {
        written.Fail(Format("there is no '{}' in the content", key));
    }
    return *id;
}

const Value& RequireDocument(const std::string& id, const Value& written) {
    // Noted before the lookup, so the dependency is recorded even when the document is missing.
    Assets::Store().NoteDependency(written.WrittenAt(), id);
    const Value* document = Assets::Store().Document(id);
    if (!document) {
        written.Fail(Format("'{}' is not on the device", id));
    }
    return *document;
}

std::string NameInId(std::string_view id) {
    return std::string(id.substr(id.find_last_of("#/") + 1));
}

bool IsSceneDocument(const Value& document) {
    // "asset" decides first, so an asset with a field called "objects" is no scene.
    return !IsAssetDocument(document) && document.Find("objects");
}

bool IsAssetDocument(const Value& document) {
    return document.Find("asset");
}

} // namespace wenla
