#include "platform/render/gl/GlShaders.h"

namespace platform::gl {

std::string ShaderHeader(bool es) {
    return es ? "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n"
              : "#version 330 core\n";
}

std::string MeshVariantDefines(bool textured, int outline, bool flatFaces) {
    return "#define TEXTURED " + std::to_string(textured ? 1 : 0) + "\n#define OUTLINE " +
           std::to_string(outline) + "\n#define FLAT_FACES " + std::to_string(flatFaces ? 1 : 0) +
           "\n";
}

// The light that depends on the surface's facing only: a sky/ground tinted ambient plus the
// half-Lambert diffuse eased towards two tones. Per pixel, or once per vertex of a mesh whose
// faces are flat (its normal is the same all over each face, and so is this light).
const char* const kMeshLight = R"(
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
vec3 FacingLight(vec3 n) {
    float wrap = dot(n, uToLight) * 0.5 + 0.5;
    float tones = mix(0.38, 0.9, smoothstep(0.4, 0.6, wrap));
    float diffuse = mix(wrap * wrap, tones, 0.6);
    vec3 ambient = uAmbient * mix(0.8, 1.15, n.y * 0.5 + 0.5);
    return ambient + uLightColour * diffuse;
}
)";

// Meshes are drawn instanced: each instance brings its own placement and look.
const char* const kMeshVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormalMatrix;
layout(location = 10) in vec4 iColour;
layout(location = 11) in vec4 iUvTransform;  // tiling xy, offset zw
layout(location = 12) in float iLit;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
#if FLAT_FACES
flat out vec3 vNormal;
flat out vec3 vFacingLight;
#else
out vec3 vNormal;
#endif
out vec2 vUv;
out vec2 vFaceUv;
flat out vec4 vColour;
flat out float vLit;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
#if FLAT_FACES
    vNormal = normalize(iNormalMatrix * aNormal);
    vFacingLight = FacingLight(vNormal);
#else
    vNormal = iNormalMatrix * aNormal;
#endif
    // Bitmaps are uploaded top row first, mesh V grows upwards.
    vUv = vec2(aUv.x, 1.0 - aUv.y) * iUvTransform.xy + iUvTransform.zw;
    vFaceUv = aUv;
    vColour = iColour;
    vLit = iLit;
    gl_Position = uViewProjection * world;
}
)";

// Soft toon shading for a casual look: the facing light (kMeshLight), a faint rim and highlight, an
// inked outline (OUTLINE: 1 along the silhouette of round shapes, 2 along the borders of each box
// face), and fog that melts distant geometry into the horizon colour. The outline is measured in
// screen pixels (through the derivatives), so it stays about a pixel and a half wide near and far.
// Output is premultiplied alpha. TEXTURED, OUTLINE and FLAT_FACES are defined per program
// (MeshVariantDefines): a software rasteriser runs every branch of a shader for every pixel, so
// each draw gets a program without the texture fetch or the outline it does not use, and flat faces
// take their facing light and normal from the vertex shader.
const char* const kMeshFragmentShader = R"(
in vec3 vWorldPosition;
#if FLAT_FACES
flat in vec3 vNormal;  // of unit length
flat in vec3 vFacingLight;
#else
in vec3 vNormal;
#endif
in vec2 vUv;
in vec2 vFaceUv;
flat in vec4 vColour;
flat in float vLit;
#if TEXTURED
uniform sampler2D uTexture;
#endif
uniform vec3 uCameraPosition;
uniform vec4 uFogColour;
uniform vec2 uFogRange;
layout(location = 0) out vec4 outColour;
float Ink(vec3 n, vec3 v) {
#if OUTLINE == 1
    float facing = max(dot(n, v), 0.0);
    float w = max(fwidth(facing), 1e-4);
    return 1.0 - smoothstep(1.5 * w, 3.5 * w, facing);
#elif OUTLINE == 2
    vec2 border = min(vFaceUv, 1.0 - vFaceUv) / max(fwidth(vFaceUv), vec2(1e-5));
    return 1.0 - smoothstep(0.6, 1.8, min(border.x, border.y));
#else
    return 0.0;
#endif
}
void main() {
#if TEXTURED
    vec4 texel = texture(uTexture, vUv);
#else
    vec4 texel = vec4(1.0);
#endif
    vec3 base = vColour.rgb * texel.rgb;
    float alpha = vColour.a * texel.a;
    vec3 toCamera = uCameraPosition - vWorldPosition;
    float distance = length(toCamera);
    vec3 colour = base;
    if (vLit > 0.5) {
#if FLAT_FACES
        vec3 n = vNormal;
        vec3 light = vFacingLight;
#else
        vec3 n = normalize(vNormal);
        vec3 light = FacingLight(n);
#endif
        vec3 v = toCamera / max(distance, 1e-4);
        // Powers by multiplication: exp2 and log2 are dear on a software rasteriser.
        float edge = 1.0 - max(dot(n, v), 0.0);
        float rim = edge * edge * edge * 0.22;
        float h2 = max(dot(n, normalize(uToLight + v)), 0.0);
        h2 *= h2;
        float h8 = h2 * h2;
        h8 *= h8;
        float h32 = h8 * h8;
        h32 *= h32;
        float highlight = h32 * h8 * 0.18;
        colour = base * light + (rim + highlight) * uLightColour * texel.a;
        colour = mix(colour, base * 0.3, Ink(n, v) * 0.85);
    }
    if (uFogRange.y > uFogRange.x) {
        float fog = smoothstep(uFogRange.x, uFogRange.y, distance);
        colour = mix(colour, uFogColour.rgb * texel.a, fog);
    }
    outColour = vec4(colour * vColour.a, alpha);
}
)";

// A triangle that covers the whole viewport; vUv runs 0..1 across it.
const char* const kFullScreenVertexShader = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Edge smoothing for a frame drawn without multisampling. Where the brightness of a pixel and
// its four diagonal neighbours spans enough, the edge's direction is taken from how those
// neighbours differ, and the pixel is blended with samples along that edge: two near ones, or
// four when those stay within the neighbourhood's range (a wider blend would smear detail).
// Flat areas are passed through after a single sample.
const char* const kSmoothingFragmentShader = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
layout(location = 0) out vec4 outColour;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 At(vec2 offset) { return texture(uScene, vUv + offset * uTexel).rgb; }
void main() {
    vec3 centre = texture(uScene, vUv).rgb;
    float m = Luma(centre);
    float nw = Luma(At(vec2(-1.0, 1.0)));
    float ne = Luma(At(vec2(1.0, 1.0)));
    float sw = Luma(At(vec2(-1.0, -1.0)));
    float se = Luma(At(vec2(1.0, -1.0)));
    float low = min(m, min(min(nw, ne), min(sw, se)));
    float high = max(m, max(max(nw, ne), max(sw, se)));
    if (high - low < max(0.04, high * 0.15)) {
        outColour = vec4(centre, 1.0);
        return;
    }
    vec2 along = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float damp = max((nw + ne + sw + se) * 0.03125, 0.0078125);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damp), vec2(-6.0), vec2(6.0));
    vec3 near = 0.5 * (At(along * (-1.0 / 6.0)) + At(along * (1.0 / 6.0)));
    vec3 wide = 0.5 * near + 0.25 * (At(along * -0.5) + At(along * 0.5));
    float w = Luma(wide);
    outColour = vec4(w < low || w > high ? near : wide, 1.0);
}
)";

const char* const kQuadVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aFill;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec2 vLocal;
out vec4 vColour;
out vec4 vFill;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vColour = aColour;
    vFill = aFill;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Quads, glyphs, billboards and ribbons. The vertex colour is premultiplied (alpha 0 adds light).
// vFill = (method, amount, origin, clockwise); vLocal is the position in the element, (0,0) at
// its top-left, (1,1) at its bottom-right. FILLED 0 is the program for passes without partial
// fills: a software rasteriser would work out every fill method for every pixel.
const char* const kQuadFragmentShader = R"(
in vec2 vUv;
in vec2 vLocal;
in vec4 vColour;
in vec4 vFill;
uniform sampler2D uTexture;
layout(location = 0) out vec4 outColour;
#if FILLED
float FillMask() {
    int method = int(vFill.x + 0.5);
    float amount = vFill.y;
    if (method == 0 || amount >= 1.0) return 1.0;
    if (amount <= 0.0) return 0.0;
    int origin = int(vFill.z + 0.5);
    float t;
    float width;
    if (method == 1) {
        t = origin == 1 ? 1.0 - vLocal.x : vLocal.x;
        width = fwidth(vLocal.x);
    } else if (method == 2) {
        t = origin == 3 ? vLocal.y : 1.0 - vLocal.y;
        width = fwidth(vLocal.y);
    } else {
        vec2 d = vec2(vLocal.x - 0.5, 0.5 - vLocal.y);
        float angle = atan(d.x, d.y);  // clockwise from 12 o'clock
        float start = origin == 3 ? 0.0 : origin == 1 ? 1.5707963 : origin == 2 ? 3.1415927 : 4.712389;
        float turn = (vFill.w > 0.5 ? angle - start : start - angle) / 6.2831853;
        t = turn - floor(turn);
        width = length(fwidth(vLocal)) / (6.2831853 * max(length(d), 1e-3));
    }
    return clamp((amount - t) / max(width, 1e-5) + 0.5, 0.0, 1.0);
}
#endif
void main() {
#if FILLED
    outColour = texture(uTexture, vUv) * vColour * FillMask();
#else
    outColour = texture(uTexture, vUv) * vColour;
#endif
}
)";

}  // namespace platform::gl
