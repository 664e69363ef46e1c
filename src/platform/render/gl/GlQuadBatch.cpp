/*
 * Queues quads as triangles and draws them once the texture changes or Flush is called. All
 * pending vertices share texture_, so callers set the texture before adding its quads. Blend,
 * depth and sampler state are taken as they stand at the draw, so they must hold until then.
 */
#include "platform/render/gl/GlQuadBatch.h"

#include <cstddef>

namespace platform::gl {

GlQuadBatch::GlQuadBatch() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // The vertex array records the buffer bound at each glVertexAttribPointer call, so both are
    // bound first. Indices 0 to 4 must match the quad shader's inputs.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    constexpr GLsizei stride = sizeof(QuadVertex);
    auto attribute = [](GLuint index, GLint count, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, offsetof(QuadVertex, position));
    attribute(1, 2, offsetof(QuadVertex, uv));
    attribute(2, 2, offsetof(QuadVertex, local));
    attribute(3, 4, offsetof(QuadVertex, colour));
    attribute(4, 4, offsetof(QuadVertex, fill));
    glBindVertexArray(0);
}

GlQuadBatch::~GlQuadBatch() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlQuadBatch::SetTexture(GLuint texture) {
    if (texture != texture_ && !vertices_.empty()) {
        Flush();
    }
    texture_ = texture;
}

void GlQuadBatch::Retarget(GLuint from, GLuint to, float vScale) {
    if (texture_ != from) {
        return;
    }
    // With vScale 0.5 a pending v of 0.8 becomes 0.4; u stays.
    for (QuadVertex& vertex : vertices_) {
        vertex.uv.y *= vScale;
    }
    texture_ = to;
}

void GlQuadBatch::SetPrograms(GLuint plain, GLuint filling) {
    plainProgram_ = plain;
    fillingProgram_ = filling;
}

void GlQuadBatch::AddQuad(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c,
                          const QuadVertex& d) {
    // Two triangles sharing the diagonal from a to c.
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    // One partly filled quad switches the whole pending draw to the filling program. Only corner a
    // is read, so the four corners must carry the same fill.
    filling_ = filling_ || (a.fill.x > 0.5f && a.fill.y < 1.0f);
}

void GlQuadBatch::Flush() {
    if (vertices_.empty()) {
        return;
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Orphan the old storage so the driver need not wait for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glUseProgram(filling_ ? fillingProgram_ : plainProgram_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
    filling_ = false;
    ++drawCalls_;
}

}  // namespace platform::gl
