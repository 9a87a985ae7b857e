/*
 * Builds one variant of the shader for a kind of batch. `Features::Of` reduces a batch to a few
 * switches. The constructor puts them as macros ahead of both sources, compiles and links, and
 * `Use` selects the result for drawing.
 */
#include "engine/render/gl/Program.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/render/gl/ShaderSource.h"

namespace quillon {
namespace {

constexpr int LogLength = 1024;

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& switches, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* sources[] = {switches.c_str(), source};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    char log[LogLength] = "";
    // A failed compilation is not reported here: it makes the link fail, and the constructor then
    // throws with this log.
    glGetShaderInfoLog(shader, LogLength, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader, which GL keeps for as long as a program has it attached.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Features Program::Features::Of(const Batch& batch) {
    // Every variant costs a compilation when it is first drawn, so there are few. Plain colour takes the variant of
    // one texture, which its vertices never sample: most first pictures need no other.
    const int count = batch.textureCount;
    // No texture or one gives 1, two give 2, and three give `MaxTextures`. Several textures also
    // switch shapes on, which saves variants.
    return {.textures = count <= 2 ? std::max(count, 1) : Batch::MaxTextures,
            .shapes = batch.hasShapes || count > 1,
            .blur = batch.blurred,
            .mask = batch.stencil != Stencil::Test};
}

Program::Program(Features features) {
    // GLSL wants `#version` ahead of everything else, so the switches are the first of the two
    // source strings.
    const auto switches =
        fmt::format("#version 300 es\n#define TEXTURES {}\n#define SHAPES {:d}\n#define BLUR {:d}\n#define MASK {:d}\n",
                    features.textures, features.shapes, features.blur, features.mask);
    std::string problems = Attach(name_, GL_VERTEX_SHADER, switches, VertexShaderSource);
    problems += Attach(name_, GL_FRAGMENT_SHADER, switches, FragmentShaderSource);
    glLinkProgram(name_);

    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[LogLength] = "";
        glGetProgramInfoLog(name_, LogLength, nullptr, log);
        // The destructor does not run when the constructor throws.
        glDeleteProgram(name_);
        throw std::runtime_error(fmt::format("The graphics driver refused the shader: {}{}", problems, log));
    }

    // Sampler n reads texture unit n, where `Renderer::Draw` binds slot n. Uniforms stay with
    // their program, so once is enough.
    std::array<GLint, Batch::MaxTextures> units;
    std::iota(units.begin(), units.end(), 0);
    glUseProgram(name_);
    glUniform1iv(glGetUniformLocation(name_, "textures"), features.textures, units.data());
    windowPixels_ = glGetUniformLocation(name_, "windowPixels");
}

void Program::Use(Vec2 windowPixels) const {
    glUseProgram(name_);
    glUniform2f(windowPixels_, windowPixels.x, windowPixels.y);
}

}  // namespace quillon
