/// A bake step turns one kind of source file into documents and files.
#pragma once

#include "engine/core/value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wenla {

struct SourceFile {
    /// Below the content root, with forward slashes: "menu/logo.svg".
    std::string path;
    std::string bytes;

    /// The path up to the first dot of the file's name: "menu/logo".
    std::string Id() const;
    /// The same without its folders: "logo".
    std::string Name() const;
    /// What follows a folder named resources, less the extension: "AppConfig/org.example.wenla" for
    /// "frame/resources/AppConfig/org.example.wenla.json". Code asks for such files by that. Empty outside
    /// one.
    std::string ResourceAddress() const;
};

/// All that one source file gives.
class BakeOutput {
public:
    struct Document {
        std::string id;
        /// Empty when code has no need to ask for it.
        std::string address;
        Value body;
        int line = 1;
        std::string section;
    };

    struct File {
        std::string name;
        std::string bytes;
        std::string section;
    };

    explicit BakeOutput(std::string sourcePath) : path(std::move(sourcePath)) {}

    /// `line` is where the source declares it; values that know no origin of their own are given that one.
    void AddDocument(std::string id, std::string address, Value body, int line = 1);
    /// Bytes that a document names in a `file` field. Start the name with the source's id, to keep it unique.
    void AddFile(std::string name, std::string bytes);
    /// What is added from here on can go to a pack of its own, which packs.yaml claims as "path#name".
    /// A section must not refer to another.
    void BeginSection(std::string name) { section_ = std::move(name); }
    void AddError(int line, std::string message);
    /// Runs `work`. What it throws becomes an error, at `line` unless it knows its own place, and the step
    /// can go on to find the file's other mistakes.
    void Attempt(int line, const std::function<void()>& work);

    std::string path;
    std::vector<Document> documents;
    std::vector<File> files;
    /// Each reads "file:line: message".
    std::vector<std::string> errors;

private:
    std::string section_;
};

/// Results are cached by the source's path and bytes and by the code in the step's folder, so a step must
/// depend on nothing else. Several threads call one step at once.
class BakeStep {
public:
    virtual ~BakeStep() = default;

    /// The folder of src/bake that holds this step's code.
    virtual std::string_view CodeFolder() const = 0;
    virtual bool Takes(std::string_view path) const = 0;
    /// True for what the game must have at hand, whichever pack its folder belongs to.
    virtual bool IsAlwaysBuiltIn() const { return false; }
    /// What it throws becomes an error of the file. `ParallelFor` may be used inside.
    virtual void Bake(const SourceFile& source, BakeOutput& output) const = 0;
};

/// Every step there is. A file goes to the first that takes it.
const std::vector<std::unique_ptr<BakeStep>>& BakeSteps();

} // namespace wenla
