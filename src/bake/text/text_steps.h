/// The steps for scenes, libraries, terms, resource texts and the font.
#pragma once

#include "bake/bake_step.h"

namespace wenla {

class TextStep : public BakeStep {
public:
    std::string_view CodeFolder() const override { return "text"; }
};

/// `x.scene.yaml`
class SceneStep final : public TextStep {
public:
    bool Takes(std::string_view path) const override { return path.ends_with(".scene.yaml"); }
    void Bake(const SourceFile& source, BakeOutput& output) const override;
};

/// `x.yaml`: templates and data assets by name.
class LibraryStep final : public TextStep {
public:
    bool Takes(std::string_view path) const override;
    void Bake(const SourceFile& source, BakeOutput& output) const override;
};

/// `x.terms.yaml`
class TermsStep final : public TextStep {
public:
    bool Takes(std::string_view path) const override { return path.ends_with(".terms.yaml"); }
    bool IsAlwaysBuiltIn() const override { return true; }
    void Bake(const SourceFile& source, BakeOutput& output) const override;
};

/// Text files below a `resources` folder.
class ResourceTextStep final : public TextStep {
public:
    bool Takes(std::string_view path) const override;
    bool IsAlwaysBuiltIn() const override { return true; }
    void Bake(const SourceFile& source, BakeOutput& output) const override;
};

/// The system's font, which the baker adds to every content root under `kPath`.
class FontStep final : public TextStep {
public:
    static constexpr std::string_view kPath = "system/default_font.ttf";

    bool Takes(std::string_view path) const override { return path == kPath; }
    bool IsAlwaysBuiltIn() const override { return true; }
    void Bake(const SourceFile& source, BakeOutput& output) const override;
};

} // namespace wenla
