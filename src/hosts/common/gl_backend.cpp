/*
 * Turns a draw list into GL calls, either straight into the window or through a kept picture of
 * which only the changed parts are repainted. Present takes in textures that have finished
 * decoding, stops early if the window already shows the same list and layout, and otherwise
 * prepares textures, measures the change and picks one of the two ways. Capture draws a list into
 * a texture of its own and reads it back. Device owns the GL objects and counts on its two buffers
 * staying bound and on the window's framebuffer being bound again after each pass into a texture.
 */
#include "hosts/common/gl_backend.h"

#include "hosts/common/gl_programs.h"
#include "hosts/common/gl_textures.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

namespace wenla {
namespace {

using Vertex = PlacedVertex;

/// As many as 16-bit indices comfortably reach; longer batches take several calls.
constexpr int kQuadsPerCall = 4096;
constexpr int kVerticesPerQuad = 4;
// Two triangles that share corners 0 and 2. Over a whole call the highest index is 4096 * 4 - 1 =
// 16383, well within 16 bits.
constexpr GLushort kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerQuad = std::size(kQuadIndices);

/// When more of the picture than this changes, copying the kept picture costs more than it saves.
constexpr float kMostWorthKeeping = 0.65f;

bool DriverIsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void Clear(Pixel color) {
    constexpr float kScale = 1.0f / 255;
    glClearColor(color.r * kScale, color.g * kScale, color.b * kScale, color.a * kScale);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// OpenGL ES 2 cannot add a base to the indices of a draw call, so the attributes are moved
// instead: with `quad` at 4096, index 0 means the first corner of quad 4096. Bytes are normalized,
// so a colour channel of 255 reaches the shader as 1.
void PointAttributesAt(int quad) {
    const auto point = [quad](GLuint attribute, GLint count, GLenum type, std::size_t member) {
        const std::size_t offset = quad * sizeof(PlacedQuad) + member;
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    point(GlProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, x));
    point(GlProgram::kTexel, 2, GL_FLOAT, offsetof(Vertex, u));
    point(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    point(GlProgram::kParameters, 2, GL_FLOAT, offsetof(Vertex, first));
}

void DrawQuads(int first, int count) {
    // 10000 quads take three calls, of 4096, 4096 and 1808.
    for (int done = 0; done < count; done += kQuadsPerCall) {
        PointAttributesAt(first + done);
        glDrawElements(GL_TRIANGLES, std::min(count - done, kQuadsPerCall) * kIndicesPerQuad,
                       GL_UNSIGNED_SHORT, nullptr);
    }
}

} // namespace

/// All that lives in one context.
class GlBackend::Device {
public:
    // The textures are built before any GL object below exists, so the resampler may only be
    // stored at this point: it draws with the framebuffer and buffers made further down. It also
    // holds `this`, so a Device must stay where it is.
    Device() : textures([this](const GlTexture& from, const GlTexture& to) { Resample(from, to); }) {
        std::vector<GLushort> indices;
        for (int quad = 0; quad < kQuadsPerCall; ++quad) {
            for (const GLushort corner : kQuadIndices) {
                indices.push_back(static_cast<GLushort>(quad * kVerticesPerQuad + corner));
            }
        }
        glGenBuffers(1, &indexBuffer_);
        // Both buffers stay bound for good: later uploads and draws name only the binding point,
        // never the buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(),
                     GL_STATIC_DRAW);
        glGenBuffers(1, &vertexBuffer_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glGenFramebuffers(1, &framebuffer_);
        for (const GLuint attribute :
             {GlProgram::kPosition, GlProgram::kTexel, GlProgram::kColor, GlProgram::kParameters}) {
            glEnableVertexAttribArray(attribute);
        }
        // For premultiplied colours, which are added as they are; only what lies beneath is scaled
        // by the alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }

    ~Device() {
        // GL ignores the name 0, so what was never made, or was forgotten, needs no check. The
        // programs and the other textures go after this body, with their members, so the context
        // must still be current then.
        glDeleteTextures(1, &kept_.name);
        glDeleteTextures(1, &warmTarget_.name);
        glDeleteTextures(1, &warmSource_.name);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }

    /// The names belong to a context that is gone; deleting them could hit the new one's.
    void Forget() {
        textures.Forget();
        programs_.Forget();
        kept_.name = warmTarget_.name = warmSource_.name = framebuffer_ = vertexBuffer_ = indexBuffer_ = 0;
    }

    void DrawInto(const GlTexture& target) const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name, 0);
        glViewport(0, 0, target.width, target.height);
    }

    /// An attached texture would outlive its deletion.
    void DrawIntoWindow() const {
        // The viewport is left at the texture's size; whoever draws into the window next has to
        // set it, as Present does.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    /// Into the current viewport. The list's textures must have been prepared.
    void Draw(const DrawList& list) {
        // A clear ignores the viewport but obeys the scissor, which is why Present turns the
        // scissor on before it draws a picture that has bars.
        if (!list.IsCovered()) {
            Clear(list.Background());
        }
        // One upload serves all batches, which find their quads by offset. It replaces what the
        // buffer held, and so does each resampling or warming draw, so textures must be prepared
        // before this and not between batches.
        glBufferData(GL_ARRAY_BUFFER, list.Quads().size() * sizeof(PlacedQuad), list.Quads().data(),
                     GL_STREAM_DRAW);
        for (const DrawList::Batch& batch : list.Batches()) {
            const DrawList::BatchState& state = batch.state;
            const bool masked = state.mask != DrawList::BatchState::kNoMask;
            const GlProgram& program = programs_.Use({state.shading, state.texture != nullptr, masked});
            // Uniforms belong to a program, so they are set again for each batch. In a list 800
            // wide, x = 400 becomes 400 * 2 / 800 - 1 = 0, the middle.
            glUniform2f(program.pixelToClip, 2.0f / list.Width(), 2.0f / list.Height());
            if (masked) {
                BindMask(program, list.Masks()[state.mask]);
            }
            if (state.texture) {
                Bind(program, textures.Get(*state.texture, state.reduction));
            }
            Switch(GL_BLEND, !state.solid);
            DrawQuads(batch.firstQuad, batch.quadCount);
        }
    }

    /// Over the kept picture, which is made anew if it has another size.
    void DrawIntoKept(const DrawList& list) {
        if (kept_.width != list.Width() || kept_.height != list.Height()) {
            glDeleteTextures(1, &kept_.name);
            kept_ = GlTexture::Create(list.Width(), list.Height(), nullptr);
            // Create leaves the new texture bound, so these calls reach it. Nearest will do,
            // because Present keeps a picture only when it has the list's own size, one kept pixel
            // to one of the window's.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glBindTexture(GL_TEXTURE_2D, 0);
        }
        DrawInto(kept_);
        Draw(list);
        DrawIntoWindow();
    }

    /// The driver makes the code for each kind of batch the first time one is drawn, which it may as well do
    /// while the list's pictures are decoded: one pixel of each, drawn where it shows nowhere.
    void Warm(const DrawList& list) {
        if (warmTarget_.name == 0) {
            warmTarget_ = GlTexture::Create(1, 1, nullptr);
            warmSource_ = GlTexture::Create(3, 3, nullptr);
        }
        DrawInto(warmTarget_);
        for (const DrawList::Batch& batch : list.Batches()) {
            const DrawList::BatchState& state = batch.state;
            const bool masked = state.mask != DrawList::BatchState::kNoMask;
            const GlPrograms::Kind kind{state.shading, state.texture != nullptr, masked};
            // Blending counts as part of the kind here, though it is no part of the program. A
            // combination is drawn once in a Device's life, however many batches share it.
            if (!warmed_.insert({kind.shading, kind.textured, kind.masked, state.solid}).second) {
                continue;
            }
            const GlProgram& program = programs_.Use(kind);
            if (masked) {
                glActiveTexture(GL_TEXTURE0 + GlProgram::kMaskUnit);
                glBindTexture(GL_TEXTURE_2D, warmSource_.name);
                glActiveTexture(GL_TEXTURE0 + GlProgram::kTextureUnit);
            }
            glBindTexture(GL_TEXTURE_2D, warmSource_.name);
            Switch(GL_BLEND, !state.solid);
            DrawWholeViewport(program, 1, 1);
        }
        DrawIntoWindow();
    }

    void ShowKept() {
        FillViewport(kept_, static_cast<float>(kept_.width), static_cast<float>(kept_.height));
    }

    GlTextures textures;

private:
    /// The quads' texels are the full texture's, whatever the size of this copy.
    static void Bind(const GlProgram& program, const GlTexture& texture) {
        glBindTexture(GL_TEXTURE_2D, texture.name);
        // Gives (texel - origin) / span, which also serves a texture cut out of a larger one: with
        // an origin of 64 and a span of 512, texel 320 lands at 0.5.
        glUniform4f(program.texelToUv, 1.0f / texture.spanWidth, 1.0f / texture.spanHeight,
                    -texture.originX / texture.spanWidth, -texture.originY / texture.spanHeight);
    }

    void BindMask(const GlProgram& program, const DrawList::MaskState& mask) const {
        const GlTexture& texture = textures.Get(*mask.texture, 0);
        glActiveTexture(GL_TEXTURE0 + GlProgram::kMaskUnit);
        glBindTexture(GL_TEXTURE_2D, texture.name);
        // Every other bind in this class assumes that the picture's unit is the active one, so it
        // must be restored here.
        glActiveTexture(GL_TEXTURE0 + GlProgram::kTextureUnit);
        const float across = 1.0f / texture.spanWidth;
        const float up = 1.0f / texture.spanHeight;
        glUniform3fv(program.maskRows, 2, mask.fromTarget.data());
        glUniform4f(program.maskArea, (mask.area.x - texture.originX) * across,
                    (mask.area.y - texture.originY) * up, mask.area.width * across, mask.area.height * up);
        glUniform2f(program.maskRamp, mask.slope, mask.offset);
    }

    /// When `to` is half the size, each new pixel is sampled where four old ones meet, which averages them.
    void Resample(const GlTexture& from, const GlTexture& to) {
        DrawInto(to);
        // How many of the old pixels the new texture spans, which can be more than there are. A
        // side of 101 is halved to 51 pixels that span 102, so each is still sampled exactly
        // between two old ones, and the last reads past the edge, where clamping repeats the
        // border.
        FillViewport(from, to.spanWidth * static_cast<float>(from.width) / from.spanWidth,
                     to.spanHeight * static_cast<float>(from.height) / from.spanHeight);
        DrawIntoWindow();
    }

    /// With that many of the texture's own pixels.
    void FillViewport(const GlTexture& texture, float width, float height) {
        const GlProgram& program = programs_.Use({});
        glBindTexture(GL_TEXTURE_2D, texture.name);
        // The copy must replace what the target holds, alpha included; blended, it would mix with
        // old or undefined pixels.
        glDisable(GL_BLEND);
        DrawWholeViewport(program, width / static_cast<float>(texture.width),
                          height / static_cast<float>(texture.height));
    }

    /// With the bound texture from its corner to that far across and up, of its whole.
    static void DrawWholeViewport(const GlProgram& program, float across, float up) {
        constexpr Pixel kWhite{255, 255, 255, 255};
        const Vertex quad[] = {{0, 0, 0, 0, kWhite},
                               {1, 0, across, 0, kWhite},
                               {1, 1, across, up, kWhite},
                               {0, 1, 0, up, kWhite}};
        // Corners from 0 to 1 become -1 to 1 in clip space, which fills any viewport. The texel
        // coordinates are already fractions, and the white tint leaves the texture's colours as
        // they are.
        glUniform2f(program.pixelToClip, 2, 2);
        glUniform4f(program.texelToUv, 1, 1, 0, 0);
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
        DrawQuads(0, 1);
    }

    GlPrograms programs_;
    GlTexture kept_;
    GlTexture warmTarget_;
    GlTexture warmSource_;
    std::set<std::tuple<Shading, bool, bool, bool>> warmed_;
    GLuint indexBuffer_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint framebuffer_ = 0;
};

// The context must be current by now, both for the device's objects and for asking the driver its
// name.
GlBackend::GlBackend(Repaint repaint)
    : device_(std::make_unique<Device>()),
      repaintsChanges_(repaint == Repaint::AsSuitsTheDriver ? DriverIsSoftware()
                                                            : repaint == Repaint::Changes) {}

GlBackend::~GlBackend() = default;

bool GlBackend::Present(const DrawList& list, const Layout& layout) {
    changedShare_ = 0;
    // A texture that arrives can change the picture while the list stays equal. So the kept
    // picture is taken as holding nothing, and the early return below is ruled out.
    if (device_->textures.TakeArrivals()) {
        keptTiles_ = {};
        Invalidate();
    }
    // What a cover hides is shown as it goes, and its first frame would otherwise wait for all of it.
    if (!list.Hidden().empty()) {
        device_->textures.Foresee(list);
    }
    if (layout == shownLayout_ && list.LooksLike(shown_)) {
        return false;
    }
    // A zoom must not stutter while sharper textures are decoded.
    device_->textures.Prepare(list, GlTextures::Detail::CatchUp, [&] { device_->Warm(list); });
    const PixelRect& picture = layout.picture;
    NoteChanges(list);
    const bool kept = repaintsChanges_ && picture.width == list.Width() && picture.height == list.Height() &&
                      changedShare_ <= kMostWorthKeeping;
    if (kept) {
        // Compared with the kept tiles, not with those last shown, since a frame drawn straight
        // into the window leaves the kept picture behind. If A was kept, B drawn whole and C is
        // kept again, the cut has to cover all that differs between A and C.
        device_->DrawIntoKept(list.CutTo(shownTiles_.DifferencesFrom(keptTiles_)));
        keptTiles_ = shownTiles_;
    }
    const bool hasBars = picture != PixelRect{0, 0, layout.windowWidth, layout.windowHeight};
    if (hasBars) {
        // Before the scissor test is switched on, or the bars would be left out.
        Clear(layout.barColor);
        glScissor(picture.x, picture.y, picture.width, picture.height);
    }
    Switch(GL_SCISSOR_TEST, hasBars);
    glViewport(picture.x, picture.y, picture.width, picture.height);
    if (kept) {
        device_->ShowKept();
    } else {
        device_->Draw(list);
    }
    // Left on, it would also cut off what the next frame draws into textures.
    glDisable(GL_SCISSOR_TEST);
    shown_ = list;
    shownLayout_ = layout;
    return true;
}

void GlBackend::NoteChanges(const DrawList& list) {
    // Trades the old tiles for the new in one step, so a second call with the same list would find
    // no change. Areas of 24000 pixels in all, in a picture of 800 by 600, give a share of 0.05;
    // an empty picture gives 0 instead of a division by zero.
    const PictureTiles before = std::exchange(shownTiles_, PictureTiles(list));
    int changedPixels = 0;
    for (const PixelRect& area : shownTiles_.DifferencesFrom(before)) {
        changedPixels += area.width * area.height;
    }
    const int pixels = list.Width() * list.Height();
    changedShare_ = pixels > 0 ? static_cast<float>(changedPixels) / static_cast<float>(pixels) : 0;
}

void GlBackend::Invalidate() {
    // An empty optional equals no layout, so Present cannot return early. The tiles stay, so a
    // window that lost its contents can still be filled from the kept picture.
    shownLayout_.reset();
}

void GlBackend::OnContextRestored() {
    device_->Forget();
    device_.reset();
    device_ = std::make_unique<Device>();
    // The kept picture went with the old context. The shown tiles remain, because the list they
    // describe has not changed.
    keptTiles_ = {};
    Invalidate();
}

Bitmap GlBackend::Capture(const DrawList& list) {
    Bitmap picture(list.Width(), list.Height());
    if (picture.IsEmpty()) {
        return picture;
    }
    // Unlike Present, this waits for the full detail, as a captured picture gets no later frame in
    // which to sharpen.
    device_->textures.Prepare(list, GlTextures::Detail::WaitFor, [&] { device_->Warm(list); });
    const GlTexture target = GlTexture::Create(picture.Width(), picture.Height(), nullptr);
    device_->DrawInto(target);
    device_->Draw(list);
    // Reads from the framebuffer that is bound, so it has to come before the return to the window.
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    device_->DrawIntoWindow();
    glDeleteTextures(1, &target.name);
    picture.Unpremultiply();
    return picture;
}

void GlBackend::Foresee(const DrawList& list) {
    device_->textures.Foresee(list);
}

void GlBackend::Sweep() {
    device_->textures.Sweep();
}

std::size_t GlBackend::TextureBytes() const {
    return device_->textures.Bytes();
}

} // namespace wenla
