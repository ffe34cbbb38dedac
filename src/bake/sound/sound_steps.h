/// The steps that make sound clips.
#pragma once

#include "bake/bake_step.h"

namespace wenla {

/// `x.sounds.yaml`: effect recipes by name.
class EffectsStep final : public BakeStep {
public:
    std::string_view CodeFolder() const override { return "sound"; }
    bool Takes(std::string_view path) const override { return path.ends_with(".sounds.yaml"); }
    void Bake(const SourceFile& source, BakeOutput& output) const override;
};

/// `x.abc`: one looping tune.
class MusicStep final : public BakeStep {
public:
    std::string_view CodeFolder() const override { return "sound"; }
    bool Takes(std::string_view path) const override { return path.ends_with(".abc"); }
    void Bake(const SourceFile& source, BakeOutput& output) const override;
};

} // namespace wenla
