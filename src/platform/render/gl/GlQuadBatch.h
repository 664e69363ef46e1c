#pragma once
// Collects textured quads (UI elements, glyphs, billboards, ribbon segments) into one vertex
// buffer and draws them with as few calls as possible: a draw call per run of equal texture.

#include "platform/render/gl/GlApi.h"

#include <vector>

#include <glm/glm.hpp>

namespace platform::gl {

struct QuadVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec2 local{0.0f};   // position inside the element, (0,0) top-left .. (1,1) bottom-right
    glm::vec4 colour{1.0f};  // premultiplied; alpha 0 makes the quad additive
    glm::vec4 fill{0.0f};    // method, amount, origin, clockwise (see the quad shader)
};

class GlQuadBatch {
  public:
    GlQuadBatch();
    ~GlQuadBatch();
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;

    // Draws what is pending with the previous texture first when the texture changes.
    void SetTexture(GLuint texture);
    // Corners in order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c,
                 const QuadVertex& d);
    // Pending quads on `from` move to `to`, their v times `vScale` (an atlas page that grew).
    void Retarget(GLuint from, GLuint to, float vScale);
    // The programs Flush draws with: `filling` when a pending quad is partly filled (its fill
    // method set and the amount below 1), else `plain`. Both need their uniforms set.
    void SetPrograms(GLuint plain, GLuint filling);
    // Issues the pending draw.
    void Flush();

    // Draw calls issued since the last ResetDrawCalls.
    int DrawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

  private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint texture_ = 0;
    GLuint plainProgram_ = 0;
    GLuint fillingProgram_ = 0;
    bool filling_ = false;  // a pending quad is partly filled
    std::vector<QuadVertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace platform::gl
