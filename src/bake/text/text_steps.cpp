/*
 * Turns scenes, libraries, terms, resource texts and the font into documents of the bake output. A
 * step parses or checks its source, then adds documents under an id built from the source's path
 * and an address that comes from the content, the path or a constant. Faults of a whole file are
 * thrown directly, while libraries and terms check their entries inside `output.Attempt`, one call
 * per entry with that entry's line.
 */
#include "bake/text/text_steps.h"

#include "bake/yaml.h"
#include "engine/core/format.h"
#include "engine/core/text_tools.h"

#include <algorithm>
#include <array>

namespace wenla {
namespace {

constexpr std::array<std::string_view, 4> kResourceExtensions = {".txt", ".json", ".csv", ".xml"};
constexpr std::array<std::string_view, 2> kLanguages = {"en", "es"};

// The address is optional; without the field the result is an empty string, not an error.
std::string AddressOf(const Value& document) {
    const Value* address = document.Find("address");
    return address ? address->AsText() : std::string();
}

/// An empty file has no entries yet.
Value ParseEntries(const SourceFile& source) {
    Value entries = ParseYaml(source.bytes, source.path);
    return entries.IsNull() ? Value::Map() : entries;
}

// Cuts at the last dot, so `a.b.txt` becomes `a.b`. A path without a dot comes back whole.
std::string WithoutExtension(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

void CheckTranslations(const Value::Member& term) {
    // Unknown keys are looked for first because they explain more than a missing language would.
    // Unquoted, `{en: Yes, dear, es: Si}` splits at the comma and makes `dear` a key of its own.
    for (const Value::Member& translation : term.value.Members()) {
        if (std::find(kLanguages.begin(), kLanguages.end(), translation.key) == kLanguages.end()) {
            translation.value.Fail(Format("'{}' in the term '{}' is no language of the game; does a text "
                                          "with a comma need quotes?",
                                          translation.key, term.key));
        }
    }
    for (const std::string_view language : kLanguages) {
        const Value* text = term.value.Find(language);
        // An absent language, a bare `en:` and an empty text all count as missing. The null test
        // comes before `AsText`, so a null is not read as text.
        if (!text || text->IsNull() || text->AsText().empty()) {
            term.value.Fail(Format("the term '{}' has no translation for '{}'", term.key, language));
        }
    }
}

} // namespace

void SceneStep::Bake(const SourceFile& source, BakeOutput& output) const {
    const Value scene = ParseYaml(source.bytes, source.path);
    if (!scene.Find("objects")) {
        throw std::invalid_argument("a scene needs a list of 'objects'");
    }
    output.AddDocument(source.Id(), AddressOf(scene), scene, scene.WrittenAt().Line());
}

// Uses the id's length as an offset into the path, so the id must be a leading part of it, and the
// rest must be exactly `.yaml`.
bool LibraryStep::Takes(std::string_view path) const {
    // Not `x.scnee.yaml`, which is better reported than read as a library.
    return path.substr(SourceFile{std::string(path), {}}.Id().size()) == ".yaml";
}

void LibraryStep::Bake(const SourceFile& source, BakeOutput& output) const {
    const Value library = ParseEntries(source);
    for (const Value::Member& member : library.Members()) {
        const std::string& name = member.key;
        const Value& entry = member.value;
        const int line = entry.WrittenAt().Line();
        output.Attempt(line, [&] {
            if (!entry.IsMap()) {
                entry.Fail(Format("'{}' must be a map: a template, or an asset with its fields", name));
            }
            // `#` joins the file's id to the entry's name in the document id below, so a name
            // holding one would blur where the name begins.
            if (name.find_first_of("#/:") != std::string::npos) {
                entry.Fail(Format("the name '{}' may not hold '#', '/' or ':'", name));
            }
            output.AddDocument(source.Id() + "#" + name, AddressOf(entry), entry, line);
        });
    }
}

void TermsStep::Bake(const SourceFile& source, BakeOutput& output) const {
    const Value terms = ParseEntries(source);
    for (const Value::Member& term : terms.Members()) {
        // Terms are checked one at a time, but the file goes out as a single table after the loop.
        output.Attempt(term.value.WrittenAt().Line(), [&] { CheckTranslations(term); });
    }
    // A source with the id `ui` gives the document `ui.terms` at the address `Terms/ui`.
    output.AddDocument(source.Id() + ".terms", "Terms/" + source.Id(),
                       Value::Map({{"asset", "TermTable"}, {"terms", terms}}));
}

// Needs both a resource address and a listed extension. The comparison is case-sensitive, so
// `.JSON` is not taken.
bool ResourceTextStep::Takes(std::string_view path) const {
    return !SourceFile{std::string(path), {}}.ResourceAddress().empty() &&
           std::any_of(kResourceExtensions.begin(), kResourceExtensions.end(),
                       [&](std::string_view extension) { return path.ends_with(extension); });
}

void ResourceTextStep::Bake(const SourceFile& source, BakeOutput& output) const {
    // The parse is only a check: its result is dropped, and the text is stored exactly as it was
    // written.
    if (source.path.ends_with(".json") && !Value::ParseJson(source.bytes)) {
        throw std::invalid_argument("this is not well-formed JSON");
    }
    output.AddDocument(WithoutExtension(source.path), source.ResourceAddress(),
                       Value::Map({{"asset", "TextAsset"}, {"text", source.bytes}}));
}

// The font's bytes go out as a file, and the document points to them by the same path. The address
// can be fixed because `Takes` accepts a single path.
void FontStep::Bake(const SourceFile& source, BakeOutput& output) const {
    output.AddFile(source.path, source.bytes);
    output.AddDocument(source.Id(), "Fonts/Default", Value::Map({{"asset", "Font"}, {"file", source.path}}));
}

} // namespace wenla
