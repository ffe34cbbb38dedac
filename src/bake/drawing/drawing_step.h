/// `x.svg`: a drawing becomes textures, sprites and shapes.
#pragma once

#include "bake/bake_step.h"

namespace wenla {

class DrawingStep final : public BakeStep {
public:
    std::string_view CodeFolder() const override { return "drawing"; }
    bool Takes(std::string_view path) const override { return path.ends_with(".svg"); }
    void Bake(const SourceFile& source, BakeOutput& output) const override;
};

} // namespace wenla
