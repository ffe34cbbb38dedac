/*
 * Works out the names and addresses of source files, and collects what a step makes of one.
 * Documents and files are stamped with the section that is current when they are added, so
 * BeginSection must come before them.
 */
#include "bake/bake_step.h"

namespace wenla {
namespace {

// Goes down the tree, so a value without a file takes the origin of its nearest ancestor that has
// one.
void FillOrigins(Value& value, const Origin& origin) {
    if (value.WrittenAt().File().empty()) {
        value.SetWrittenAt(origin);
    }
    if (value.IsList()) {
        for (Value& item : value.Items()) {
            FillOrigins(item, value.WrittenAt());
        }
    } else if (value.IsMap()) {
        for (Value::Member& member : value.Members()) {
            FillOrigins(member.value, value.WrittenAt());
        }
    }
}

} // namespace

std::string SourceFile::Id() const {
    // Without a slash rfind gives npos, and adding one wraps it to 0, so the search starts at the
    // beginning.
    return path.substr(0, path.find('.', path.rfind('/') + 1));
}

std::string SourceFile::Name() const {
    return Id().substr(path.rfind('/') + 1);
}

std::string SourceFile::ResourceAddress() const {
    constexpr std::string_view kFolder = "/resources/";
    // The added slash lets a resources folder at the very top match as well.
    const std::string rooted = "/" + path;
    const std::size_t folder = rooted.find(kFolder);
    if (folder == std::string::npos) {
        return {};
    }
    const std::string below = rooted.substr(folder + kFolder.size());
    const std::size_t extension = below.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/list" is kept whole.
    return extension == std::string::npos || extension < below.rfind('/') + 1 ? below
                                                                              : below.substr(0, extension);
}

void BakeOutput::AddDocument(std::string id, std::string address, Value body, int line) {
    FillOrigins(body, Origin(path, line));
    documents.push_back({std::move(id), std::move(address), std::move(body), line, section_});
}

void BakeOutput::AddFile(std::string name, std::string bytes) {
    files.push_back({std::move(name), std::move(bytes), section_});
}

void BakeOutput::AddError(int line, std::string message) {
    errors.emplace_back(ContentError(Origin(path, line), message).what());
}

void BakeOutput::Attempt(int line, const std::function<void()>& work) {
    try {
        work();
    } catch (const ContentError& error) {
        errors.emplace_back(error.what());
    } catch (const std::exception& error) {
        AddError(line, error.what());
    }
}

} // namespace wenla
