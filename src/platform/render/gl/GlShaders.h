#pragma once
// Shader sources for the GL backend, written to the subset that both OpenGL 3.3 core and
// OpenGL ES 3.0 (WebGL 2) accept; only the first line differs between the two.

#include <string>

namespace platform::gl {

// "#version 330 core" on desktop GL, "#version 300 es" plus precision on GL ES.
std::string ShaderHeader(bool es);
// The defines that pick a variant of the mesh shaders: whether it samples a texture (without
// one the texel is white), which outline it inks (a MeshOutline as a number) and whether every
// face of the mesh is flat (one normal at all three corners of each triangle).
std::string MeshVariantDefines(bool textured, int outline, bool flatFaces);

// Goes in front of both mesh shaders (after the header and the defines).
extern const char* const kMeshLight;
extern const char* const kMeshVertexShader;
extern const char* const kMeshFragmentShader;
extern const char* const kQuadVertexShader;
extern const char* const kQuadFragmentShader;
extern const char* const kFullScreenVertexShader;
extern const char* const kSmoothingFragmentShader;

}  // namespace platform::gl
