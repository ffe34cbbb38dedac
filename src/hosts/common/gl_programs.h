/// The shader programs of the GL backend, each compiled when it is first needed.
#pragma once

#include "engine/render/pipeline/draw_list.h"

#include <GLES2/gl2.h>

#include <map>

namespace wenla {

struct GlProgram {
    enum Attribute : GLuint { kPosition, kTexel, kColor, kParameters };
    static constexpr int kTextureUnit = 0;
    static constexpr int kMaskUnit = 1;

    GLuint name = 0;
    GLint pixelToClip = -1;
    GLint texelToUv = -1;
    GLint maskRows = -1;
    GLint maskArea = -1;
    GLint maskRamp = -1;
};

/// Each program does only what its batches need: in software every instruction is paid for on every pixel.
class GlPrograms {
public:
    struct Kind {
        Shading shading = Shading::Tint;
        bool textured = true;
        bool masked = false;
    };

    GlPrograms() = default;
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;
    ~GlPrograms();

    /// Makes the program current. Throws if the driver refuses it.
    const GlProgram& Use(Kind kind);
    /// For a lost context, whose programs are gone already.
    void Forget() { programs_.clear(); }

private:
    std::map<int, GlProgram> programs_;
};

} // namespace wenla
