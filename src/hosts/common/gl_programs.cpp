/*
 * Builds the shader programs from one vertex and one fragment source and keeps each under a key
 * made from its kind. Lines of #define put before the fragment source choose its steps, so a
 * program carries no branch for what it doesn't do. Use finds or builds a program and makes it
 * current, and the caller then sets uniforms through the locations it returns. Attribute slots and
 * sampler units are the same in every program, so one vertex set-up serves them all.
 */
#include "hosts/common/gl_programs.h"

#include <stdexcept>
#include <string>

namespace wenla {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
attribute vec2 parameters;
uniform vec2 pixelToClip;
uniform vec4 texelToUv;
uniform vec3 maskRows[2];
varying vec2 uv;
varying vec4 tint;
varying vec2 tuning;
varying vec2 inMask;

void main() {
    gl_Position = vec4(position * pixelToClip - 1.0, 0.0, 1.0);
    uv = texel * texelToUv.xy + texelToUv.zw;
    tint = color;
    tuning = parameters;
    inMask = vec2(dot(maskRows[0], vec3(position, 1.0)), dot(maskRows[1], vec3(position, 1.0)));
}
)";

// TEXTURED is tested first, then COLOR_SHIFT, so an untextured kind is plain tint whatever its
// shading. For a distance field, `tuning` holds the edge and the steepness: with 0.5 and 8, an
// alpha of 0.5 is half covered and 0.5625 fully. Outside the mask's area `within` is 0, so there
// only the ramp's offset counts.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec4 maskArea;
uniform vec2 maskRamp;
varying vec2 uv;
varying vec4 tint;
varying vec2 tuning;
varying vec2 inMask;

#if COLOR_SHIFT
// Hue and saturation are ratios, so they can be had straight from a premultiplied colour.
vec4 Shifted(vec4 c) {
    float value = max(c.r, max(c.g, c.b));
    float chroma = max(value - min(c.r, min(c.g, c.b)), 0.0001);
    float sixths = value == c.r ? (c.g - c.b) / chroma
                 : value == c.g ? (c.b - c.r) / chroma + 2.0
                                : (c.r - c.g) / chroma + 4.0;
    float saturation = min(chroma / max(value, 0.001) * tint.g, 1.0);
    vec3 fromPrimary = abs(mod(sixths + tint.r * 6.0 + vec3(3.0, 1.0, 5.0), 6.0) - 3.0);
    vec3 lacking = clamp(fromPrimary - 1.0, 0.0, 1.0);
    return vec4(min(value * tint.b * tuning.x * (1.0 - saturation * lacking), c.a), c.a) * tint.a;
}
#endif

void main() {
#if !TEXTURED
    vec4 result = tint;
#elif COLOR_SHIFT
    vec4 result = Shifted(texture2D(picture, uv));
#elif DISTANCE_FIELD
    vec4 result = tint * clamp((texture2D(picture, uv).a - tuning.x) * tuning.y + 0.5, 0.0, 1.0);
#else
    vec4 result = texture2D(picture, uv) * tint;
#endif
#if MASKED
    vec2 within = step(abs(inMask - 0.5), vec2(0.5));
    float alpha = texture2D(mask, maskArea.xy + inMask * maskArea.zw).a * within.x * within.y;
    result *= clamp(alpha * maskRamp.x + maskRamp.y, 0.0, 1.0);
#endif
    gl_FragColor = result;
}
)";

constexpr GLsizei kLogLength = 1024;

std::string Switch(const char* name, bool on) {
    return std::string("#define ") + name + (on ? " 1\n" : " 0\n");
}

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char log[kLogLength] = {};
    glGetShaderInfoLog(shader, kLogLength, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it while it is attached, and it goes with the program. A
    // failed compilation isn't caught here but shows when the program is linked.
    glDeleteShader(shader);
    return log;
}

GlProgram Build(GlPrograms::Kind kind) {
    const std::string switches = Switch("TEXTURED", kind.textured) + Switch("MASKED", kind.masked) +
                                 Switch("COLOR_SHIFT", kind.shading == Shading::ColorShift) +
                                 Switch("DISTANCE_FIELD", kind.shading == Shading::DistanceField);
    const GLuint name = glCreateProgram();
    std::string remarks = Attach(name, GL_VERTEX_SHADER, kVertexShader);
    remarks += Attach(name, GL_FRAGMENT_SHADER, switches + kFragmentShader);
    // Slots take effect only at linking, so they must be bound before it.
    glBindAttribLocation(name, GlProgram::kPosition, "position");
    glBindAttribLocation(name, GlProgram::kTexel, "texel");
    glBindAttribLocation(name, GlProgram::kColor, "color");
    glBindAttribLocation(name, GlProgram::kParameters, "parameters");
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char log[kLogLength] = {};
        glGetProgramInfoLog(name, kLogLength, nullptr, log);
        glDeleteProgram(name);
        throw std::runtime_error("the graphics driver refused a shader: " + remarks + log);
    }
    // glUniform1i acts on the current program. A sampler that the program doesn't use has the
    // location -1, which GL ignores.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "picture"), GlProgram::kTextureUnit);
    glUniform1i(glGetUniformLocation(name, "mask"), GlProgram::kMaskUnit);
    return {name,
            glGetUniformLocation(name, "pixelToClip"),
            glGetUniformLocation(name, "texelToUv"),
            glGetUniformLocation(name, "maskRows"),
            glGetUniformLocation(name, "maskArea"),
            glGetUniformLocation(name, "maskRamp")};
}

} // namespace

GlPrograms::~GlPrograms() {
    for (const auto& [key, program] : programs_) {
        glDeleteProgram(program.name);
    }
}

const GlProgram& GlPrograms::Use(Kind kind) {
    // The two low bits are the flags: a shading of value 2, textured and masked, gives 8 + 2 + 1 =
    // 11.
    const int key = static_cast<int>(kind.shading) << 2 | kind.textured << 1 | kind.masked;
    auto found = programs_.find(key);
    if (found == programs_.end()) {
        // The program is built before anything is inserted, so a refused one leaves no entry
        // behind. Map entries don't move, so references handed out earlier stay valid as others
        // are added, until Forget.
        found = programs_.emplace(key, Build(kind)).first;
    }
    glUseProgram(found->second.name);
    return found->second;
}

} // namespace wenla
