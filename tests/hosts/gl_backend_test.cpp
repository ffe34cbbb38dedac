/*
 * Draws small scenes through GlBackend into an off-screen OpenGL ES surface and compares pixels
 * read back from it with expected colours or with a screenshot. The fixture makes the context,
 * installs the backend and loads a red square on blue; Present paints and ShownAt paints and then
 * reads one pixel. Many tests also watch TextureBytes, which tells which size or part of a texture
 * the backend holds. Finer detail may arrive from another thread, so those tests keep presenting
 * until it is there or a deadline passes.
 */
#include "engine/input/screen.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite_renderer.h"
#include "hosts/common/gl_backend.h"
#include "support/engine_test.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <chrono>

namespace wenla {
namespace {

constexpr int kWidth = 108;
constexpr int kHeight = 192;
// The picture fills the whole surface, so surface and screen pixels coincide.
constexpr GlBackend::Layout kLayout{kWidth, kHeight, {0, 0, kWidth, kHeight}};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// A context with a surface that stands in for a window.
class HiddenWindow {
public:
    HiddenWindow() {
        // clang-format off
        const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_ALPHA_SIZE, 8, EGL_NONE};
        // clang-format on
        const EGLint size[] = {EGL_WIDTH, kWidth, EGL_HEIGHT, kHeight, EGL_NONE};
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 2, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        eglInitialize(display_, nullptr, nullptr);
        eglChooseConfig(display_, wanted, &config, 1, &count);
        surface_ = eglCreatePbufferSurface(display_, config, size);
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
        if (!eglMakeCurrent(display_, surface_, surface_, context_)) {
            throw std::runtime_error("no OpenGL ES context could be made");
        }
    }

    ~HiddenWindow() {
        // EGL puts off destroying a context or surface that is still current, so both are released
        // first.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        eglDestroySurface(display_, surface_);
    }

    Bitmap Read() const {
        Bitmap shown(kWidth, kHeight);
        // Reads from the current context, rows from the bottom up, which is why a positive y in
        // ShownAt means upwards. Four bytes per pixel also suit OpenGL's default row alignment.
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, shown.Data());
        return shown;
    }

private:
    // Mesa's surfaceless platform needs no display server, so the tests can run on a machine
    // without a desktop.
    EGLDisplay display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};

// Gives the greatest difference in any one colour channel; alpha is not compared. Both bitmaps
// must have the same size, since the second is walked in step with the first without a check of
// its own.
int LargestDifference(const Bitmap& first, const Bitmap& second) {
    int largest = 0;
    const Pixel* b = second.Data();
    for (const Pixel& a : first) {
        largest = std::max({largest, Abs(a.r - b->r), Abs(a.g - b->g), Abs(a.b - b->b)});
        ++b;
    }
    return largest;
}

/// A red sprite of 4 by 4 units on a blue screen of ten pixels to the unit.
class GlBackendTest : public EngineTest {
protected:
    GlBackendTest() {
        Bitmap page(48, 48);
        // Leaves a clear rim of 4 pixels around the square. The sprite's 40 pixels at 10 to the
        // unit make the 4 units, so on the screen the square reaches 20 pixels from the centre
        // each way.
        page.Paste(Bitmap(40, 40, kRed), 4, 4);
        const std::string png = EncodePng(page);
        store.AddFile("red.png", {png.begin(), png.end()});
        store.AddYaml("art.yaml", R"(
page: {asset: Texture, file: red.png, width: 48, height: 48}
red: {asset: Sprite, texture: art#page, rect: [4, 4, 40, 40], pivot: 20, pixelsPerUnit: 10})");
        Screen::SetSize(kWidth, kHeight);
        Rendering::SetBackend(&backend);
        LoadObjects(R"(
- {name: Eye, Camera: {background: "#0000FF"}}
- {name: Studio, Camera: {pictureSize: [80, 80], size: 4}}
- {name: Square, SpriteMask: {sprite: art#red}, SpriteRenderer: {sprite: art#red}})");
    }

    ~GlBackendTest() override {
        // The backend is a member and is destroyed after this body, so it is taken out of
        // Rendering first. The context still exists here, which lets the next line catch an OpenGL
        // error left by the test.
        Rendering::SetBackend(nullptr);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    // Returns whether anything was painted; an unchanged picture gives false.
    bool Present() { return backend.Present(Rendering::Frame(), kLayout); }
    // Coordinates count in pixels from the centre of the screen, so (0, 0) lies in the middle of
    // the square.
    Pixel ShownAt(int x, int y) {
        Present();
        return window->Read().At(kWidth / 2 + x, kHeight / 2 + y);
    }

    // Declared before the backend so that a context is current when the backend is made and still
    // there when it is destroyed.
    std::optional<HiddenWindow> window{std::in_place};
    GlBackend backend{GlBackend::Repaint::Changes};
};

TEST_F(GlBackendTest, APictureIsClearAroundItsSubjectAndHasNoDarkFringe) {
    Named("Square").SetRotation(20);
    // Moved up, the square covers the point 25 pixels above the picture's centre but not the one
    // 25 below.
    Named("Square").SetLocalPosition({0, 1.3f});
    const Bitmap picture = On<Camera>("Studio").TakePicture();
    EXPECT_EQ(picture.At(40, 65), kRed);
    EXPECT_EQ(picture.At(40, 15), Pixel{});
    int edgePixels = 0;
    for (const Pixel& pixel : picture) {
        if (pixel.a > 0 && pixel.a < 255) {
            ++edgePixels;
            // A half-covered edge pixel must keep its full red and be thin in alpha only. Mixed
            // with clear black it would have a red near 128, which shows as a dark fringe.
            EXPECT_GE(pixel.r, 250);
        }
    }
    // Makes sure that the turned square really gave edge pixels to check.
    EXPECT_GT(edgePixels, 100);
}

TEST_F(GlBackendTest, AMaskShowsItsEditsAndSwitchesOff) {
    SpriteMask& mask = On<SpriteMask>("Square");
    SpriteRenderer& square = On<SpriteRenderer>("Square");
    square.masking = Masking::Inside;
    // The mask gets pixels of its own, so cutting a hole in it leaves the sprite that is drawn
    // untouched.
    mask.sprite = mask.sprite->EditableCopy();
    EXPECT_EQ(ShownAt(10, 10), kRed);

    // One unit is 10 pixels, counted from the pivot at 20, which makes 30. The hole cut next spans
    // 25 to 34 and so lies under the screen point (10, 10), while (10, -10) keeps its mask.
    EXPECT_EQ(mask.PixelAt({1, 1}), (Vec2{30, 30}));
    mask.sprite->texture->Edit({25, 25, 10, 10}).Paste(Bitmap(10, 10), 25, 25);
    EXPECT_EQ(ShownAt(10, 10), kBlue);
    EXPECT_EQ(ShownAt(10, -10), kRed);
    square.masking = Masking::Outside;
    EXPECT_EQ(ShownAt(10, 10), kRed);
    EXPECT_EQ(ShownAt(10, -10), kBlue);

    // A mask switched off covers nothing: what shows outside masks appears everywhere, and what
    // shows inside them disappears.
    mask.SetEnabled(false);
    EXPECT_EQ(ShownAt(10, -10), kRed);
    square.masking = Masking::Inside;
    EXPECT_EQ(ShownAt(10, -10), kBlue);
}

TEST_F(GlBackendTest, AShrunkenTextureShowsItsEditsToo) {
    const Ref<Texture> texture = Texture::Create(Bitmap(401, 401, kRed));
    On<SpriteRenderer>("Square").sprite = Sprite::Create(texture);
    EXPECT_EQ(ShownAt(0, 0), kRed);
    // The texture and the sprite remain the same objects, so the backend has to notice the edit
    // itself.
    texture->Edit() = Bitmap(401, 401, {0, 255, 0, 255});
    EXPECT_EQ(ShownAt(0, 0), (Pixel{0, 255, 0, 255}));
}

TEST_F(GlBackendTest, RepaintingChangesGivesTheSamePictureAsRepaintingAll) {
    LoadObjects(R"(
- {name: Eye, Camera: {background: "#0000FF"}}
- {name: Square, rotation: 30, SpriteRenderer: {sprite: art#red, alpha: 0.5}}
- {name: Stars, at: [0, -3], ParticleEffect: {rate: 9, speed: 3, size: 2, spin: 90, shape: Star}})");
    for (int frame = 0; frame < 30; ++frame) {
        Step(5);
        // Now and then everything changes at once, which leaves the kept picture behind.
        On<Camera>("Eye").background = frame % 7 == 3 ? Color::White() : Color::Black();
        // Whole-number division moves the square one unit every fourth frame. In between, only the
        // particles change.
        Named("Square").SetLocalPosition({0, static_cast<float>(frame / 4)});
        Present();
        // A few steps of difference per channel are allowed for rounding. ASSERT stops at the
        // first bad frame, as later ones build on the picture kept from it.
        ASSERT_LE(LargestDifference(window->Read(), Rendering::TakeScreenshot()), 4) << "frame " << frame;
    }
    // Nothing has moved since the last Present, so there is nothing to paint until the kept
    // picture is declared invalid.
    EXPECT_FALSE(Present());
    backend.Invalidate();
    EXPECT_TRUE(Present());
}

TEST_F(GlBackendTest, TexturesComeBackAfterASweepAndAfterALostContext) {
    // Loading the scene uploads nothing; the texture comes with the first drawing.
    EXPECT_EQ(backend.TextureBytes(), 0u);
    Present();
    Rendering::Sweep();
    EXPECT_EQ(backend.TextureBytes(), 48u * 48 * 4);

    Named("Square").SetActive(false);
    for (int frame = 0; frame < 3; ++frame) {
        // An unchanged scene would not be painted again, so each round forces a frame in which the
        // texture goes unused. After three of them a sweep lets it go.
        backend.Invalidate();
        Present();
    }
    Rendering::Sweep();
    EXPECT_EQ(backend.TextureBytes(), 0u);
    Named("Square").SetActive(true);
    EXPECT_EQ(ShownAt(0, 0), kRed);

    // Replacing the window destroys the old context and all textures in it. The backend must be
    // told, or it would go on using names that mean nothing in the new one.
    window.emplace();
    backend.OnContextRestored();
    EXPECT_EQ(ShownAt(0, 0), kRed);
    EXPECT_EQ(ShownAt(50, 90), kBlue);
}

TEST_F(GlBackendTest, ASmallScreenHoldsHalfATextureUntilAZoomNeedsItAll) {
    Named("Square").SetLocalScale({0.5f, 0.5f});
    EXPECT_EQ(ShownAt(0, 0), kRed);
    // At half scale the square takes 20 pixels of screen for its 40, so the halved level of 24 by
    // 24 is enough: 2304 bytes instead of 9216.
    EXPECT_EQ(backend.TextureBytes(), 24u * 24 * 4);

    Named("Square").SetLocalScale({2, 2});
    EXPECT_EQ(ShownAt(35, 35), kRed);
    EXPECT_EQ(ShownAt(45, 0), kBlue);
    // The detail comes from another thread, and is shown although the scene stands still.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The halved level alone stays below this size, so the loop ends once the whole level is held.
    // The deadline keeps a failure from hanging the test.
    while (backend.TextureBytes() < 48u * 48 * 4 && std::chrono::steady_clock::now() < deadline) {
        Present();
    }
    const Bitmap shown = window->Read();
    EXPECT_LE(LargestDifference(shown, Rendering::TakeScreenshot()), 1);
}

TEST_F(GlBackendTest, ASmallScreenReducesATextureThatIsKeptOnlyForItsSpritesToBeRead) {
    // Making the copy reads the texture's pixels. That must not make the backend hold the texture
    // whole.
    const Ref<Sprite> copy = On<SpriteRenderer>("Square").sprite->EditableCopy();
    Named("Square").SetLocalScale({0.5f, 0.5f});
    EXPECT_EQ(ShownAt(0, 0), kRed);
    EXPECT_EQ(backend.TextureBytes(), 24u * 24 * 4);
    // An edit has it whole.
    On<SpriteRenderer>("Square").sprite->texture->Edit({0, 0, 1, 1});
    EXPECT_EQ(ShownAt(0, 0), kRed);
    // The whole level joins the halved one here: 9216 + 2304 = 11520 bytes.
    EXPECT_EQ(backend.TextureBytes(), (48u * 48 + 24 * 24) * 4);
}

TEST_F(GlBackendTest, ASmallScreenHoldsAsMuchOfATextureAsItsDensestDrawShows) {
    // The texture is 48 pixels wide, and the square 40 of them: 28 on the screen at a scale of 0.7.
    struct Case {
        float scale;
        unsigned side;
    };
    // A scale of 0.7 needs 33.6 of the 48 pixels and gets 36; 0.6 needs 28.8 and gets 30. The copy
    // is thus a little denser than the drawing, not coarser.
    for (const Case& drawn : {Case{0.7f, 36}, Case{0.6f, 30}, Case{1, 48}}) {
        SCOPED_TRACE(drawn.scale);
        Named("Square").SetLocalScale({drawn.scale, drawn.scale});
        // Half the side on the screen, 14 pixels at a scale of 0.7. The points just within and
        // just beyond it show that the reduced copy is not shifted or stretched.
        const int half = static_cast<int>(20 * drawn.scale);
        EXPECT_EQ(ShownAt(0, 0), kRed);
        EXPECT_EQ(ShownAt(half - 2, half - 2), kRed);
        EXPECT_EQ(ShownAt(-half + 1, -half + 1), kRed);
        EXPECT_EQ(ShownAt(half + 2, 0), kBlue);
        EXPECT_EQ(ShownAt(0, -half - 3), kBlue);
        EXPECT_EQ(backend.TextureBytes(), drawn.side * drawn.side * 4);
        // A fresh copy for the next case.
        backend.OnContextRestored();
    }
}

TEST_F(GlBackendTest, ASmallScreenMakesNoHalvedCopyWhereItsReducedOneIsDenseEnough) {
    // The square keeps three quarters of the texture, 36 pixels a side; the other reads the halved level.
    LoadObjects(R"(
- {name: Eye, Camera: {background: "#0000FF"}}
- {name: Square, SpriteRenderer: {sprite: art#red}}
- {name: Other, at: [3, 5], SpriteRenderer: {sprite: art#red}})");
    Named("Square").SetLocalScale({0.7f, 0.7f});
    struct Case {
        float scale;
        unsigned bytes;
    };
    // At 0.4 the texture would cover 19.2 pixels, so the copy of 36 is shrunk by less than two and
    // serves both. At 0.25 it would cover 12, a shrinking by three, and the halved level of 24 is
    // added.
    for (const Case& other : {Case{0.4f, 36u * 36 * 4}, Case{0.25f, (36u * 36 + 24 * 24) * 4}}) {
        SCOPED_TRACE(other.scale);
        Named("Other").SetLocalScale({other.scale, other.scale});
        EXPECT_EQ(ShownAt(0, 0), kRed);
        EXPECT_EQ(ShownAt(30, 50), kRed);
        EXPECT_EQ(ShownAt(30 + 12, 50), kBlue);
        EXPECT_EQ(backend.TextureBytes(), other.bytes);
        backend.OnContextRestored();
    }
}

TEST_F(GlBackendTest, WhatACoverHidesIsDecodedWhileItStands) {
    LoadObjects(R"(
- {name: Eye, Camera: {background: "#0000FF"}}
- {name: Square, SpriteRenderer: {sprite: art#red}}
- {name: Canvas, layer: UI, Canvas: {}, children: [{name: Cover, UiRect: {size: 4000}, UiImage: {}}]})");
    const Pixel white{255, 255, 255, 255};
    // The first frame already shows the cover and does not wait for the hidden square's texture.
    EXPECT_EQ(ShownAt(0, 0), white);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (backend.TextureBytes() == 0 && std::chrono::steady_clock::now() < deadline) {
        EXPECT_EQ(ShownAt(0, 0), white);
    }
    EXPECT_GT(backend.TextureBytes(), 0u);
    Named("Cover").SetActive(false);
    // The texture was decoded under the cover, so the square is there in the first frame without
    // it.
    EXPECT_EQ(ShownAt(0, 0), kRed);

    // What is there already grows idle under a cover as it would anywhere else, and a sweep lets it go.
    Named("Cover").SetActive(true);
    for (int frame = 0; frame < 3; ++frame) {
        backend.Invalidate();
        EXPECT_EQ(ShownAt(0, 0), white);
    }
    backend.Sweep();
    EXPECT_EQ(backend.TextureBytes(), 0u);
    Named("Cover").SetActive(false);
    EXPECT_EQ(ShownAt(0, 0), kRed);
}

TEST_F(GlBackendTest, ASmallScreenHoldsOnlyThePartOfItsFirstLevelThatIsDrawnBesideAWholeHalvedLevel) {
    // A sheet of 256 by 128: a large sprite drawn at a quarter of its size, and two small ones at full size,
    // one of them inside a mask of itself.
    constexpr Pixel kGreen{0, 255, 0, 255};
    constexpr Pixel kYellow{255, 255, 0, 255};
    Bitmap sheet(256, 128);
    sheet.Paste(Bitmap(120, 120, kRed), 4, 4);
    sheet.Paste(Bitmap(16, 16, kGreen), 200, 100);
    sheet.Paste(Bitmap(16, 16, kYellow), 150, 20);
    const std::string png = EncodePng(sheet);
    store.AddFile("sheet.png", {png.begin(), png.end()});
    store.AddYaml("sheet.yaml", R"(
page: {asset: Texture, file: sheet.png, width: 256, height: 128}
large: {asset: Sprite, texture: sheet#page, rect: [4, 4, 120, 120], pivot: 60, pixelsPerUnit: 10}
green: {asset: Sprite, texture: sheet#page, rect: [200, 100, 16, 16], pivot: 8}
yellow: {asset: Sprite, texture: sheet#page, rect: [150, 20, 16, 16], pivot: 8})");
    LoadObjects(R"(
- {name: Eye, Camera: {background: "#0000FF"}}
- {name: Large, at: [-2, 4], scale: 0.25, SpriteRenderer: {sprite: sheet#large}}
- {name: Green, at: [2, -4], scale: 10, SpriteMask: {sprite: sheet#green},
   SpriteRenderer: {sprite: sheet#green, masking: Inside}}
- {name: Yellow, at: [-2, -4], scale: 10, active: false, SpriteRenderer: {sprite: sheet#yellow}})");
    // Both levels whole would take 163840 bytes, the halved one alone 32768. These are the bounds
    // for the checks that follow.
    constexpr std::size_t kWholeLevels = (256 * 128 + 128 * 64) * 4;
    constexpr std::size_t kHalvedLevel = 128 * 64 * 4;
    EXPECT_EQ(ShownAt(-20, 40), kRed);
    EXPECT_EQ(ShownAt(20, -40), kGreen);
    EXPECT_GT(backend.TextureBytes(), kHalvedLevel);
    // The green sprite of 16 by 16 may bring a margin with it, but less than a block of 48 by 48.
    EXPECT_LT(backend.TextureBytes(), kHalvedLevel + 48 * 48 * 4);
    EXPECT_LE(LargestDifference(window->Read(), Rendering::TakeScreenshot()), 1);

    // A sprite beyond the part held is shown from the halved level until the part it needs is decoded.
    Named("Yellow").SetActive(true);
    Present();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Measured after a frame that already includes the yellow sprite, so a later change means that
    // its part has arrived.
    const std::size_t before = backend.TextureBytes();
    while (backend.TextureBytes() == before && std::chrono::steady_clock::now() < deadline) {
        Present();
    }
    EXPECT_EQ(ShownAt(-20, -40), kYellow);
    EXPECT_EQ(ShownAt(20, -40), kGreen);
    EXPECT_LT(backend.TextureBytes(), kWholeLevels / 2);
    EXPECT_LE(LargestDifference(window->Read(), Rendering::TakeScreenshot()), 1);

    // A large screen holds it all.
    Screen::SetSize(1080, 1920);
    backend.OnContextRestored();
    Rendering::TakeScreenshot();
    // Now the first level is held whole and no halved one beside it.
    EXPECT_EQ(backend.TextureBytes(), 256u * 128 * 4);
}

TEST_F(GlBackendTest, ADamagedPictureIsReportedOnceAndLeftBlank) {
    // The file can still be replaced here because it is not decoded until the first drawing.
    store.AddFile("red.png", {1, 2, 3});
    EXPECT_EQ(ShownAt(0, 0), kBlue);
    // Forces a second frame, which must not report the damage again.
    backend.Invalidate();
    Present();
    EXPECT_EQ(log.TakeErrors("could not be decoded"), 1);
}

} // namespace
} // namespace wenla
