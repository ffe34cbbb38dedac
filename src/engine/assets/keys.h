/// How a reference written in one content file finds a document.
#pragma once

#include "engine/core/value.h"

namespace wenla {

/// The id that `key` means in the file where `written` stands. "#Entry" is in that file (or a namesake,
/// such as its drawing); any other key is tried in that file's folder, then as a full id or an address.
/// Fails, at `written`, when there is none.
std::string ResolveKey(std::string_view key, const Value& written);

/// The document with that id, noted as something that the file of `written` needs.
const Value& RequireDocument(const std::string& id, const Value& written);

/// "window" for "common/ui#window", and "boot" for "boot/boot".
std::string NameInId(std::string_view id);

bool IsSceneDocument(const Value& document);
bool IsAssetDocument(const Value& document);

} // namespace wenla
