/*
 * Turns a `DrawList` into GL calls. `Resources` holds the vertex layout, the buffers, the texture
 * copies and the programs, each compiled at its first use. `Draw` clears, uploads the whole mesh
 * anew and goes through the batches in order, setting program, textures and stencil for each.
 * `Capture` runs the same `Draw` into a framebuffer of its own and reads the result.
 */
#include "engine/render/gl/Renderer.h"

#include <cstddef>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/gl/GlName.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TextureCopies.h"

namespace quillon {
namespace {

// With a buffer bound, GL takes this pointer for a count of bytes into it, not for an address.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// In the order of the shader's locations. Neighbouring floats share one.
void DescribeVertex() {
    GLuint location = 0;
    const auto attribute = [&](GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass unchanged.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
    };
    attribute(2, GL_FLOAT, offsetof(Vertex, position));
    // Takes in the two floats after `uv` as well, which the shader calls point, so the order of
    // fields in `Vertex` matters.
    attribute(4, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, GL_FLOAT, offsetof(Vertex, halfSize));
    attribute(4, GL_FLOAT, offsetof(Vertex, radii));
    attribute(3, GL_FLOAT, offsetof(Vertex, borderWidth));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, bottomColor));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, borderColor));
}

// Draws only where the stencil equals the batch's depth. Batches other than `Test` write no colour
// and only count: `Raise` at depth 0 turns 0 into 1 under its pixels, and a `Test` batch at depth
// 1 then draws just there.
void ApplyStencil(const Batch& batch) {
    const bool colours = batch.stencil == Stencil::Test;
    glColorMask(colours, colours, colours, colours);
    if (colours && batch.stencilDepth == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, batch.stencilDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, colours ? GL_KEEP : (batch.stencil == Stencil::Raise ? GL_INCR : GL_DECR));
}

void Attach(GLuint buffer, GLenum attachment, GLenum format, Vec2Int size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

struct Renderer::Resources {
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    TextureCopies textures;
    std::map<Program::Features, Program> programs;
};

Renderer::Renderer() : resources_(std::make_unique<Resources>()) {
    // The vertex array is bound first because it records the index buffer. `DescribeVertex` comes
    // last because each attribute captures the vertex buffer bound at that moment.
    glBindVertexArray(resources_->layout);
    glBindBuffer(GL_ARRAY_BUFFER, resources_->vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, resources_->indices);
    DescribeVertex();
}

// Defined here, where `Resources` is complete, as `unique_ptr` needs to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, Color background) {
    const Mesh& mesh = list.GetMesh();
    resources_->textures.Sweep();

    glViewport(0, 0, list.WindowPixels().x, list.WindowPixels().y);
    // Comes before the clear, which obeys the colour mask that a stencil batch of the last frame
    // may have left off.
    ApplyStencil({});
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Colours arrive premultiplied, so the source factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glBindVertexArray(resources_->layout);
    // Unlike the index buffer, this binding is not part of the vertex array, so it is made again
    // for the upload.
    glBindBuffer(GL_ARRAY_BUFFER, resources_->vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh.Vertices().size_bytes(), mesh.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices().size_bytes(), mesh.Indices().data(), GL_STREAM_DRAW);

    drawCalls_ = 0;
    for (const Batch& batch : mesh.Batches()) {
        const auto features = Program::Features::Of(batch);
        // Spare units get the first texture: software GL compiles anew for every mix of samplers that it meets.
        // Plain colour leaves the units as they are, for the same reason.
        for (int slot = 0; slot < features.textures && batch.textureCount > 0; ++slot) {
            glActiveTexture(GL_TEXTURE0 + slot);
            resources_->textures.Bind(batch.textures[slot < batch.textureCount ? slot : 0]);
        }
        // Compiles a variant when its features first come up; later batches find it in the map.
        resources_->programs.try_emplace(features, features).first->second.Use(list.WindowPixels());
        ApplyStencil(batch);
        // The offset counts bytes: a first index of 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
}

Bitmap Renderer::Capture(const DrawList& list, Color background) {
    const Vec2Int size = list.WindowPixels();
    const GlRenderbuffer colour;
    const GlRenderbuffer stencil;
    const GlFramebuffer target;  // Deleting it binds the window again.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    Attach(colour, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(stencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("Cannot draw a picture of {} x {} pixels", size.x, size.y));
    }
    Draw(list, background);
    Bitmap picture(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

int Renderer::TextureCount() const {
    return resources_->textures.Count();
}

}  // namespace quillon
