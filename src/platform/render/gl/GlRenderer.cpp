/*
 * Draws a RenderFrame with OpenGL in a fixed order of passes: clear, sky, opaque meshes, lines,
 * decals, transparent meshes, billboards, labels, edge smoothing, UI. Create builds the shader
 * variants and samplers once; Draw derives a View from the camera and hands it to the scene
 * passes. Meshes go out as instanced calls through DrawInstances, while everything flat is queued
 * in batch_ through UseQuadProgram and UseQuadTexture. A pass that queues quads must flush them
 * before it changes GL state or matrices, since the batch draws with whatever is set at that
 * moment.
 */
#include "platform/render/gl/GlRenderer.h"

#include "platform/render/gl/GlApi.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Bitmap.h"
#include "platform/render/CameraMatrices.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlQuadBatch.h"
#include "platform/render/gl/GlResourceCache.h"
#include "platform/render/gl/GlSceneTarget.h"
#include "platform/render/gl/GlShaders.h"

namespace platform::gl {

namespace {
// Fits the blend function ONE, ONE_MINUS_SRC_ALPHA: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25,
// 0, 0.5). An additive colour keeps the scaled rgb but gets alpha 0, so nothing of the background
// is taken away and the colour is added on top.
glm::vec4 Premultiply(glm::vec4 colour, bool additive = false) {
    const float a = glm::clamp(colour.a, 0.0f, 1.0f);
    return {glm::vec3(colour) * a, additive ? 0.0f : a};
}

// Distance along the camera's forward axis: larger is farther. The passes sort by it.
float ViewDepth(const glm::mat4& view, glm::vec3 position) {
    return (view * glm::vec4(position, 1.0f)).z;
}

// A point of a bitmap's 0..1 uv square on the texture it was placed in (see AtlasRegion).
glm::vec2 InRect(const glm::vec4& rect, glm::vec2 uv) {
    // The rect holds a corner and a size: for (0.25, 0.5, 0.5, 0.25) the uv (0.5, 1) lands on
    // (0.5, 0.75).
    return {rect.x + uv.x * rect.z, rect.y + uv.y * rect.w};
}
}  // namespace

// Camera values worked out once per Draw. The axes and position are in world space, so billboards,
// labels and line strips can be built facing the camera on the CPU.
struct GlRenderer::View {
    glm::mat4 view{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    glm::vec3 forward{0, 0, 1};
    glm::vec3 position{0.0f};
    float height = 1.0f;  // of the target, pixels
};

GlRenderer::GlRenderer() = default;

// Needs the GL context still current. The two samplers are generated as a pair, so one test covers
// both.
GlRenderer::~GlRenderer() {
    if (emptyVertexArray_) {
        glDeleteVertexArrays(1, &emptyVertexArray_);
    }
    if (repeatSampler_) {
        glDeleteSamplers(1, &repeatSampler_);
        glDeleteSamplers(1, &clampSampler_);
    }
}

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string* error, std::unique_ptr<Font> font) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    const std::string header = ShaderHeader(!IsDesktopGl());
    // A mesh's outline value is used directly as an index into meshPrograms_, so the array must
    // reach as far as FaceBorders.
    static_assert(static_cast<int>(MeshOutline::FaceBorders) + 1 == kOutlines);
    bool built = true;
    // The same lighting source goes in front of both stages, so either can use what it declares.
    const std::string vertex = std::string(kMeshLight) + kMeshVertexShader;
    const std::string fragment = std::string(kMeshLight) + kMeshFragmentShader;
    for (int textured = 0; textured < 2; ++textured) {
        for (int outline = 0; outline < kOutlines; ++outline) {
            for (int flat = 0; flat < 2; ++flat) {
                auto& program = renderer->meshPrograms_[textured][outline][flat];
                program = std::make_unique<GlProgram>();
                // The short circuit stops compiling after the first failure; the later loops then
                // only make empty programs, and the renderer is dropped below.
                built = built &&
                        program->Build("mesh", header + MeshVariantDefines(textured, outline, flat),
                                       vertex.c_str(), fragment.c_str());
            }
        }
    }
    for (int filled = 0; filled < 2; ++filled) {
        auto& program = renderer->quadPrograms_[filled];
        program = std::make_unique<GlProgram>();
        built = built &&
                program->Build("quad", header + "#define FILLED " + std::to_string(filled) + "\n",
                               kQuadVertexShader, kQuadFragmentShader);
    }
    renderer->smoothingProgram_ = std::make_unique<GlProgram>();
    if (!built || !renderer->smoothingProgram_->Build("smoothing", header, kFullScreenVertexShader,
                                                      kSmoothingFragmentShader)) {
        if (error) {
            *error = "the renderer's shaders do not build (see the log)";
        }
        return nullptr;
    }
    renderer->cache_ = std::make_unique<GlResourceCache>();
    renderer->batch_ = std::make_unique<GlQuadBatch>();
    // The batch keeps bare program ids, so quadPrograms_ must not be rebuilt without calling
    // SetPrograms again.
    renderer->batch_->SetPrograms(renderer->quadPrograms_[0]->Id(),
                                  renderer->quadPrograms_[1]->Id());
    renderer->sceneTarget_ = std::make_unique<GlSceneTarget>();
    glGenVertexArrays(1, &renderer->emptyVertexArray_);
    // A font handed in replaces the bundled bold one. The text passes check defaultFont_ for null
    // and skip text that has no font.
    renderer->defaultFont_ = font ? std::move(font) : Font::Load(Font::BoldPath());

    GLuint samplers[2];
    glGenSamplers(2, samplers);
    renderer->repeatSampler_ = samplers[0];
    renderer->clampSampler_ = samplers[1];
    glSamplerParameteri(samplers[0], GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(samplers[0], GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(samplers[0], GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Sets the minifying filter, so repeatSampler_ must already be stored.
    renderer->SetMipBlending(true);
    // UI sprites and glyphs sit in atlases or have transparent borders: no mipmaps, so
    // neighbouring glyphs never bleed in.
    glSamplerParameteri(samplers[1], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(samplers[1], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(samplers[1], GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(samplers[1], GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return renderer;
}

// On, samples blend between two mipmap levels; off, they read the nearest level, which takes fewer
// texel reads but can show a step where the level changes.
void GlRenderer::SetMipBlending(bool on) {
    mipBlending_ = on;
    glSamplerParameteri(repeatSampler_, GL_TEXTURE_MIN_FILTER,
                        on ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

// `width` and `height` are the units the UI is laid out in and give the aspect ratio; the target
// sizes are the pixels actually drawn. With a layout of 1080 x 1920 on a 540 x 960 target, the
// viewport shrinks everything by half.
void GlRenderer::Draw(const RenderFrame& frame, int width, int height, int targetWidth,
                      int targetHeight) {
    stats_ = {};
    batch_->ResetDrawCalls();
    // Sizes of 0, as from a minimised window, would divide by zero in the aspect ratio and scales
    // below.
    width = std::max(width, 1);
    height = std::max(height, 1);
    targetWidth = std::max(targetWidth, 1);
    targetHeight = std::max(targetHeight, 1);
    // Whatever framebuffer the caller had bound is the final target; it is bound again before
    // smoothing. When the scene target cannot be bound, the scene is drawn straight into it and
    // smoothing is left out.
    GLint screen = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
    const bool smoothing = edgeSmoothing_ && sceneTarget_->Bind(targetWidth, targetHeight);
    glViewport(0, 0, targetWidth, targetHeight);
    const glm::vec4 clear = frame.camera.clearColour;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // The depth mask also governs glClear, and earlier passes turn it off, so it must be on here
    // and for the depth clears under the UI.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    HideSceneUnderOpaqueUi(frame, width, height, targetWidth, targetHeight);

    View view;
    view.view = ViewMatrix(frame.camera);
    view.viewProjection =
        ProjectionMatrix(frame.camera, static_cast<float>(width) / static_cast<float>(height)) *
        view.view;
    // The inverse view matrix holds the camera's right, up and forward axes and its position in
    // its four columns.
    const glm::mat4 cameraToWorld = glm::inverse(view.view);
    view.right = glm::vec3(cameraToWorld[0]);
    view.up = glm::vec3(cameraToWorld[1]);
    view.forward = glm::vec3(cameraToWorld[2]);
    view.position = glm::vec3(cameraToWorld[3]);
    view.height = static_cast<float>(targetHeight);  // pixels actually drawn

    glEnable(GL_BLEND);
    // Expects premultiplied colour, which lets normal and additive quads share one blend state and
    // so one draw call.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawSky(frame, view, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawMeshes(frame, view);
    DrawBillboards(frame, view);
    DrawLabels(frame, view);
    if (smoothing) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
        SmoothEdges(targetWidth, targetHeight);
    }
    // The UI comes after smoothing, so the filter does not soften its text and edges.
    DrawUi(frame, width, height);

    // A bound sampler overrides the texture's own filter and wrap settings, so it must not stay
    // behind on unit 0 for other drawing code.
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    // Mesh and smoothing calls are already counted in stats_; the batch counts its own.
    stats_.drawCalls += batch_->DrawCalls();
    stats_.uploads = cache_->UploadsThisFrame();
    cache_->EndFrame();
}

namespace {

// The six planes of the view volume (inside: dot(plane.xyz, p) + plane.w >= 0).
struct Frustum {
    glm::vec4 planes[6];

    // A point is inside when each of its clip coordinates x, y and z lies between -w and w. Those
    // six tests are sums and differences of the matrix's rows, and glm stores columns, hence the
    // transpose: x >= -w becomes row 3 + row 0.
    explicit Frustum(const glm::mat4& viewProjection) {
        const glm::mat4 m = glm::transpose(viewProjection);
        planes[0] = m[3] + m[0];
        planes[1] = m[3] - m[0];
        planes[2] = m[3] + m[1];
        planes[3] = m[3] - m[1];
        planes[4] = m[3] + m[2];
        planes[5] = m[3] - m[2];
        for (glm::vec4& p : planes) {
            // With unit normals the plane test yields a distance in world units, which Sees can
            // compare with a radius.
            p /= glm::length(glm::vec3(p));
        }
    }

    // Rejects a sphere that lies wholly outside one plane: at distance -2, radius 1.5 is rejected
    // and radius 3 is kept. A sphere beyond a corner of the volume may pass, which costs a draw
    // but loses nothing visible.
    bool Sees(glm::vec3 centre, float radius) const {
        for (const glm::vec4& p : planes) {
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
                return false;
            }
        }
        return true;
    }
};

// A draw's bounding sphere in the world; a mesh without bounds is never culled.
bool Visible(const MeshDraw& draw, const Frustum& frustum, glm::vec3& centre, float& radius) {
    const Bounds& bounds = draw.mesh->bounds;
    centre = glm::vec3(draw.model * glm::vec4(bounds.Center(), 1.0f));
    const glm::vec3 half = bounds.Size() * 0.5f;
    radius = 0.0f;
    if (half == glm::vec3(0.0f)) {
        return true;
    }
    // The longest model axis is used so the sphere still holds the box under uneven scaling: half
    // extents (1, 1, 1) with axes 1, 2 and 1 long give 1.73 * 2 = 3.46.
    const float scale =
        std::max({glm::length(glm::vec3(draw.model[0])), glm::length(glm::vec3(draw.model[1])),
                  glm::length(glm::vec3(draw.model[2]))});
    radius = glm::length(half) * scale;
    return frustum.Sees(centre, radius);
}

MeshInstance InstanceOf(const MeshDraw& draw) {
    MeshInstance instance;
    // The inverse transpose keeps normals at right angles to the surface when the scale differs
    // between axes.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(draw.model));
    std::copy_n(glm::value_ptr(draw.model), 16, instance.model);
    std::copy_n(glm::value_ptr(normalMatrix), 9, instance.normalMatrix);
    std::copy_n(glm::value_ptr(draw.colour), 4, instance.colour);
    // Tiling in xy, offset in zw; the transparent pass overwrites this for textures read from an
    // atlas.
    const glm::vec4 uv(draw.uvTiling, draw.uvOffset);
    std::copy_n(glm::value_ptr(uv), 4, instance.uvTransform);
    instance.lit = draw.shader == ShaderKind::Unlit ? 0.0f : 1.0f;
    return instance;
}

// Whether a draw's uv transform keeps the mesh's 0..1 uvs inside 0..1 (no repeats).
bool WithinUnitSquare(glm::vec2 tiling, glm::vec2 offset) {
    // A negative tiling mirrors the picture, so the ends are ordered first: tiling -1 with offset
    // 1 runs from 1 to 0 and fits, tiling 2 with offset 0 does not.
    const glm::vec2 a = offset, b = offset + tiling;
    return glm::all(glm::greaterThanEqual(glm::min(a, b), glm::vec2(0.0f))) &&
           glm::all(glm::lessThanEqual(glm::max(a, b), glm::vec2(1.0f)));
}

// Where a draw can touch the screen, in normalised device coordinates (min xy, max xy); all of
// it when its bounds are unknown or reach behind the eye.
glm::vec4 ScreenRect(const MeshDraw& draw, const glm::mat4& viewProjection) {
    // Stands for an unknown extent. It keeps such a draw on its full mesh, puts an opaque one
    // among the large groups and makes a transparent one overlap whatever lies on the screen.
    const glm::vec4 everywhere(-1e9f, -1e9f, 1e9f, 1e9f);
    const Bounds& bounds = draw.mesh->bounds;
    if (bounds.Size() == glm::vec3(0.0f)) {
        return everywhere;
    }
    const glm::mat4 toClip = viewProjection * draw.model;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) ? bounds.max.x : bounds.min.x,
                          (corner & 2) ? bounds.max.y : bounds.min.y,
                          (corner & 4) ? bounds.max.z : bounds.min.z);
        const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
        // Dividing by a w at or below zero would mirror the corner or blow it up, so one such
        // corner gives up on the whole rectangle.
        if (clip.w <= 1e-4f) {
            return everywhere;
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
    }
    return {lo, hi};
}

bool Overlap(const glm::vec4& a, const glm::vec4& b) {
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

// Points into the frame's own lists, so it must not outlive the DrawMeshes call.
struct DepthDraw {
    float depth = 0.0f;
    const MeshDraw* draw = nullptr;
    const Mesh* mesh = nullptr;  // the draw's mesh or, small on screen, its coarse one
};

// Below this height on screen a draw with a coarse mesh uses it: a 16-sided outline strays from
// the round one by under a pixel there, and a software rasteriser pays for every triangle.
constexpr float kSmallPixels = 64.0f;
// Below this a 10-sided one strays by under a pixel too.
constexpr float kTinyPixels = 32.0f;

// Opaque draws of one sort key, mesh and texture: one instanced call, nearest first. A draw
// that covers much of the screen (track, plinth, water) is a group of its own.
struct OpaqueGroup {
    int sortKey = 0;
    bool large = false;
    const Mesh* mesh = nullptr;
    const Bitmap* texture = nullptr;
    float order = 0.0f;  // small: the nearest draw's depth; large: the depth of its far side
    std::vector<DepthDraw> draws;
};

// The share of the screen a draw's bounds may cover, from 0 to 1.
float ScreenShare(const glm::vec4& rect) {
    // The rectangle is cut to the screen, which is 2 x 2 in these coordinates, hence the quarter:
    // (-0.5, -1) to (0.5, 1) gives 1 * 2 * 0.25 = 0.5. One wholly off screen gives 0.
    const glm::vec2 lo = glm::max(glm::vec2(rect), glm::vec2(-1.0f));
    const glm::vec2 hi = glm::min(glm::vec2(rect.z, rect.w), glm::vec2(1.0f));
    const glm::vec2 size = glm::max(hi - lo, glm::vec2(0.0f));
    return size.x * size.y * 0.25f;
}

// Drawn after the other opaque draws of their key, the farthest reaching last.
constexpr float kLargeShare = 0.15f;

}  // namespace

// Culls and sorts the draws, then issues them: opaque groups, lines, decals and last the
// transparent batches. Expects Draw to have enabled the depth test and set the blend function.
void GlRenderer::DrawMeshes(const RenderFrame& frame, const View& view) {
    // Opaque: grouped into instanced calls. Within a sort key the small groups go first, the
    // nearest first, then the large pieces, those reaching least far first: what lies in front
    // fills the depth buffer before what it hides is shaded (a software rasteriser skips hidden
    // pixels), and the water under the track is shaded only where it shows.
    const Frustum frustum(view.viewProjection);
    std::vector<OpaqueGroup> groups;
    std::vector<DepthDraw> transparent;
    for (const MeshDraw& draw : frame.meshes) {
        glm::vec3 centre;
        float radius = 0.0f;
        if (!draw.mesh || draw.mesh->indices.empty() || !Visible(draw, frustum, centre, radius)) {
            continue;
        }
        const float depth = ViewDepth(view.view, centre);
        const glm::vec4 rect = ScreenRect(draw, view.viewProjection);
        // The rectangle's height runs over 2 units for the full target, so 0.1 at 960 pixels is 48
        // pixels: below 64, so the small mesh is taken, but not below 32. A draw without a tiny
        // mesh falls back to its small one, then to its full one.
        const float pixels = (rect.w - rect.y) * 0.5f * view.height;
        const Mesh* mesh = draw.tinyMesh && pixels < kTinyPixels     ? draw.tinyMesh
                           : draw.smallMesh && pixels < kSmallPixels ? draw.smallMesh
                                                                     : draw.mesh;
        if (draw.shader == ShaderKind::Transparent) {
            transparent.push_back({depth, &draw, mesh});
            continue;
        }
        // Orders by depth plus radius, the far side, because a long track piece may have its
        // centre close by and still reach behind everything else.
        if (ScreenShare(rect) > kLargeShare) {
            groups.push_back(
                {draw.sortKey, true, mesh, draw.texture, depth + radius, {{depth, &draw, mesh}}});
            continue;
        }
        // The chosen mesh is part of the match, so near and far copies of one object split into
        // separate groups by level of detail.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const OpaqueGroup& g) {
            return !g.large && g.sortKey == draw.sortKey && g.mesh == mesh &&
                   g.texture == draw.texture;
        });
        if (group == groups.end()) {
            group =
                groups.insert(groups.end(), {draw.sortKey, false, mesh, draw.texture, depth, {}});
        }
        group->order = std::min(group->order, depth);
        group->draws.push_back({depth, &draw, mesh});
    }
    // Stable sorting keeps equal depths in the frame's order, so ties do not swap from frame to
    // frame.
    auto nearer = [](const DepthDraw& a, const DepthDraw& b) { return a.depth < b.depth; };
    for (OpaqueGroup& group : groups) {
        std::stable_sort(group.draws.begin(), group.draws.end(), nearer);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const OpaqueGroup& a, const OpaqueGroup& b) {
        if (a.sortKey != b.sortKey)
            return a.sortKey < b.sortKey;
        // True when b is the large one, which puts small groups first.
        if (a.large != b.large)
            return b.large;
        return a.order < b.order;
    });
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const DepthDraw& a, const DepthDraw& b) {
                         // Farthest first, as blending needs; at equal depth the lower sort key is
                         // drawn first and so ends up underneath.
                         if (a.depth != b.depth)
                             return a.depth > b.depth;
                         return a.draw->sortKey < b.draw->sortKey;
                     });

    // The shaders want the direction towards the light. A zero direction cannot be normalised, so
    // straight up stands in for it.
    glm::vec3 toLight = -frame.light.direction;
    toLight = glm::dot(toLight, toLight) > 1e-12f ? glm::normalize(toLight) : glm::vec3(0, 1, 0);
    const glm::vec3 lightColour = frame.light.colour * frame.light.intensity;
    // Uniform values belong to a program, and DrawInstances merely picks a variant, so each
    // variant gets the frame's values up front.
    for (auto& byOutline : meshPrograms_) {
        for (auto& variants : byOutline) {
            for (auto& variant : variants) {
                GlProgram& program = *variant;
                glUseProgram(program.Id());
                glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                                   glm::value_ptr(view.viewProjection));
                glUniform3fv(program.Uniform("uToLight"), 1, glm::value_ptr(toLight));
                glUniform3fv(program.Uniform("uLightColour"), 1, glm::value_ptr(lightColour));
                glUniform3fv(program.Uniform("uAmbient"), 1, glm::value_ptr(frame.ambient));
                glUniform3fv(program.Uniform("uCameraPosition"), 1, glm::value_ptr(view.position));
                glUniform4fv(program.Uniform("uFogColour"), 1,
                             glm::value_ptr(frame.camera.fogColour));
                glUniform2f(program.Uniform("uFogRange"), frame.camera.fogStart,
                            frame.camera.fogEnd);
                glUniform1i(program.Uniform("uTexture"), 0);
            }
        }
    }
    glActiveTexture(GL_TEXTURE0);
    // Opaque meshes may tile their texture, so they read it with the repeating sampler.
    glBindSampler(0, repeatSampler_);

    // Meshes follow the mesh convention (outward cross product) seen through a left-handed view,
    // which makes front faces clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    // A member, so its capacity carries over from frame to frame and is not allocated anew.
    std::vector<MeshInstance>& instances = instances_;
    for (size_t i = 0; i < groups.size();) {
        const OpaqueGroup& first = groups[i];
        instances.clear();
        bool covers = true;  // every instance fully opaque: no blending needed
        // Large neighbours of the same mesh and texture share a call.
        size_t j = i;
        // The body runs at least once, for the group at i. Small groups stop there, as they
        // already hold every match; large ones take in matching neighbours, and since only
        // adjacent groups merge, the sorted order stays.
        do {
            for (const DepthDraw& d : groups[j].draws) {
                instances.push_back(InstanceOf(*d.draw));
                covers = covers && d.draw->colour.a >= 1.0f;
            }
            ++j;
        } while (j < groups.size() && first.large && groups[j].large &&
                 groups[j].sortKey == first.sortKey && groups[j].mesh == first.mesh &&
                 groups[j].texture == first.texture);
        const GLuint texture = cache_->TextureFor(first.texture);
        // Blending is switched off only when both the colours and the texture are opaque, so an
        // opaque-pass draw with a see-through tint still blends.
        covers = covers && (!first.texture || cache_->TextureOpaque(first.texture));
        DrawInstances(*first.mesh, texture, first.texture != nullptr, !covers, instances);
        i = j;
    }
    // DrawInstances may have left blending off, and the lines and decals need it.
    glEnable(GL_BLEND);

    // By now the opaque meshes are in the depth buffer, so they hide lines and decals behind them.
    DrawLines(frame, view);
    DrawDecals(frame, view);

    // Transparent: back to front. A draw joins an earlier call of the same mesh and texture
    // when nothing drawn in between overlaps it on screen, so the blending order is kept.
    glEnable(GL_CULL_FACE);
    // Transparent draws are tested against the opaque depth but write none, so they cannot cut
    // holes into one another.
    glDepthMask(GL_FALSE);
    std::vector<TransparentBatch>& batches = transparentBatches_;
    batches.clear();
    for (const DepthDraw& d : transparent) {
        const MeshDraw& draw = *d.draw;
        MeshInstance instance = InstanceOf(draw);
        TransparentBatch key{d.mesh, 0, repeatSampler_, draw.texture != nullptr, {}, {}};
        if (!draw.texture) {
            key.texture = cache_->TextureFor(nullptr);
        } else if (WithinUnitSquare(draw.uvTiling, draw.uvOffset)) {
            // Untiled: from the shared atlas page, like the quads.
            const AtlasRegion region = cache_->QuadTextureFor(draw.texture);
            key.texture = region.texture;
            // Neighbouring pictures share the page, so it must not repeat.
            key.sampler = clampSampler_;
            const glm::vec2 size(region.uvRect.z, region.uvRect.w);
            // Chains the draw's own transform with the atlas region: tiling 1 and offset 0 in a
            // region at (0.5, 0.25) sized (0.25, 0.25) become tiling 0.25 and offset (0.5, 0.25).
            const glm::vec2 tiling = draw.uvTiling * size;
            const glm::vec2 offset = glm::vec2(region.uvRect) + draw.uvOffset * size;
            const glm::vec4 uv(tiling, offset);
            std::copy_n(glm::value_ptr(uv), 4, instance.uvTransform);
        } else {
            key.texture = cache_->TextureFor(draw.texture);
        }
        const glm::vec4 rect = ScreenRect(draw, view.viewProjection);  // the same for both meshes
        TransparentBatch* target = nullptr;
        // Searches from the newest batch back. For draws A1, B1, A2, with A and B differing in
        // mesh or texture, A2 joins A1's batch if it does not overlap B1; if it does, the search
        // stops and A2 opens a new batch, so it still blends over B1.
        for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
            if (it->mesh == key.mesh && it->texture == key.texture && it->sampler == key.sampler &&
                it->textured == key.textured) {
                target = &*it;
                break;
            }
            if (std::any_of(it->rects.begin(), it->rects.end(),
                            [&](const glm::vec4& r) { return Overlap(r, rect); })) {
                break;
            }
        }
        if (!target) {
            batches.push_back(std::move(key));
            target = &batches.back();
        }
        target->instances.push_back(instance);
        target->rects.push_back(rect);
    }
    for (const TransparentBatch& batch : batches) {
        // Set per batch: atlas pages need clamping and tiled textures repeating, and the quad
        // passes before have changed the binding.
        glBindSampler(0, batch.sampler);
        DrawInstances(*batch.mesh, batch.texture, batch.textured, true, batch.instances);
    }
    glDisable(GL_CULL_FACE);
}

// Issues one instanced call for the whole list. The sampler, culling and depth mask are the
// caller's to set; blending, program, texture and buffers are set here.
void GlRenderer::DrawInstances(const Mesh& mesh, GLuint texture, bool textured, bool blend,
                               const std::vector<MeshInstance>& instances) {
    const GlMesh& gpu = cache_->MeshFor(mesh);
    if (gpu.indexCount == 0 || instances.empty()) {
        return;
    }
    blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    // Without a texture the program skips the (white) texel: a filtered fetch is dear in software.
    const auto& program =
        meshPrograms_[textured ? 1 : 0][static_cast<int>(mesh.outline)][gpu.flatFaces ? 1 : 0];
    glUseProgram(program->Id());
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindBuffer(GL_ARRAY_BUFFER, cache_->InstanceBuffer());
    // Orphan the old storage so the driver need not wait for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                 instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(gpu.vertexArray);
    const auto count = static_cast<GLsizei>(instances.size());
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++stats_.drawCalls;
    stats_.meshDraws += count;
    // A mesh of 36 indices drawn 5 times counts 12 * 5 = 60 triangles.
    stats_.triangles += gpu.indexCount / 3 * count;
}

void GlRenderer::FlushQuads() {
    batch_->Flush();
}

// Makes the bitmap's texture current for the quads added next and returns its rectangle, through
// which InRect must pass their uvs. Asking for a texture may flush the quads queued so far.
glm::vec4 GlRenderer::UseQuadTexture(const Bitmap* bitmap) {
    const AtlasRegion region = cache_->QuadTextureFor(bitmap);
    // Quads already queued from a page that just grew follow it, rather than take a call apart.
    for (const AtlasGrowth& growth : cache_->TakeAtlasGrowths()) {
        batch_->Retarget(growth.from, growth.to, growth.vScale);
    }
    // Comes after the retargeting: if the page has just moved to a new texture, the batch already
    // points at that one, sees no change and need not flush.
    batch_->SetTexture(region.texture);
    return region.uvRect;
}

// Sets the matrix on both quad programs, since the batch decides between them at the flush. The
// queue must be empty here, or quads placed for the previous matrix would be drawn with this one.
void GlRenderer::UseQuadProgram(const glm::mat4& viewProjection) {
    for (const auto& program : quadPrograms_) {
        glUseProgram(program->Id());
        glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        glUniform1i(program->Uniform("uTexture"), 0);
    }
    glBindSampler(0, clampSampler_);
}

void GlRenderer::DrawDecals(const RenderFrame& frame, const View& view) {
    if (frame.decals.empty()) {
        return;
    }
    UseQuadProgram(view.viewProjection);
    glDisable(GL_CULL_FACE);
    // Decals are blended surface marks; writing their depth would let one cut into another that
    // overlaps it.
    glDepthMask(GL_FALSE);
    // Pull decals towards the camera a little so they never fight with the surface they lie on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    for (const Decal& decal : frame.decals) {
        if (decal.colour.a <= 0.0f) {
            continue;
        }
        const glm::vec4 rect = UseQuadTexture(decal.texture);
        const glm::vec4 colour = Premultiply(decal.colour);
        // The decal is a unit square in its model's XZ plane, with the picture's top edge towards
        // +Z.
        auto vertex = [&](float x, float z, glm::vec2 uv) {
            QuadVertex q;
            q.position = glm::vec3(decal.model * glm::vec4(x, 0.0f, z, 1.0f));
            q.uv = InRect(rect, uv);
            q.local = uv;
            q.colour = colour;
            return q;
        };
        batch_->AddQuad(vertex(-0.5f, 0.5f, {0, 0}), vertex(0.5f, 0.5f, {1, 0}),
                        vertex(0.5f, -0.5f, {1, 1}), vertex(-0.5f, -0.5f, {0, 1}));
    }
    // Must come before the offset is switched off, because the queued decals are drawn only now.
    FlushQuads();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::DrawLines(const RenderFrame& frame, const View& view) {
    if (frame.lines.empty()) {
        return;
    }
    UseQuadProgram(view.viewProjection);
    glDisable(GL_CULL_FACE);
    // Lines write depth, unlike the other quad passes, so later decals, transparent meshes and
    // billboards behind them stay hidden.
    glDepthMask(GL_TRUE);
    // Plain colour also goes through the batch, with each corner reading the same point in the
    // middle of the texture used for no bitmap.
    const glm::vec2 white = InRect(UseQuadTexture(nullptr), {0.5f, 0.5f});
    for (const LineStrip& line : frame.lines) {
        const size_t n = line.points.size();
        // A single point has no direction, and n - 1 would be zero in the divisions below.
        if (n < 2) {
            continue;
        }
        const glm::vec4 colour = Premultiply(line.colour);
        // A side vector per point, across the strip and facing the camera.
        std::vector<glm::vec3> sides(n);
        for (size_t i = 0; i < n; ++i) {
            // Runs from the previous point to the next, so a bend gets the average direction; of
            // points 0, 1, 2, the middle one uses p2 - p0 and the first p1 - p0.
            glm::vec3 tangent =
                line.points[std::min(i + 1, n - 1)] - line.points[i > 0 ? i - 1 : 0];
            const glm::vec3 toCamera = view.position - line.points[i];
            glm::vec3 side = glm::cross(tangent, toCamera);
            // The cross product vanishes when the line runs straight at the camera or its points
            // coincide; the camera's up axis then gives the width.
            sides[i] = glm::dot(side, side) > 1e-12f ? glm::normalize(side) * (line.width * 0.5f)
                                                     : view.up * (line.width * 0.5f);
        }
        for (size_t i = 0; i + 1 < n; ++i) {
            const float u0 = static_cast<float>(i) / (n - 1);
            const float u1 = static_cast<float>(i + 1) / (n - 1);
            auto vertex = [&](glm::vec3 p, float u, float v) {
                QuadVertex q;
                q.position = p;
                q.uv = white;
                q.local = {u, v};
                q.colour = colour;
                return q;
            };
            // Neighbouring segments share the side vector at their common point, so the strip has
            // no gaps at its joints.
            batch_->AddQuad(vertex(line.points[i] + sides[i], u0, 0),
                            vertex(line.points[i + 1] + sides[i + 1], u1, 0),
                            vertex(line.points[i + 1] - sides[i + 1], u1, 1),
                            vertex(line.points[i] - sides[i], u0, 1));
        }
    }
    FlushQuads();
}

void GlRenderer::DrawBillboards(const RenderFrame& frame, const View& view) {
    if (frame.billboards.empty()) {
        return;
    }
    std::vector<std::pair<float, const Billboard*>> sorted;
    for (const Billboard& b : frame.billboards) {
        sorted.push_back({ViewDepth(view.view, b.position), &b});
    }
    // Farthest first: billboards write no depth, so drawing order alone decides which one ends up
    // on top.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    UseQuadProgram(view.viewProjection);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const auto& entry : sorted) {
        const Billboard& b = *entry.second;
        const glm::vec4 rect = UseQuadTexture(b.texture);
        // Half the size, split over the two camera axes: size 2 unrotated gives c = 1 and s = 0.
        // At a quarter turn the right edge points along the camera's up, so positive angles turn
        // counterclockwise.
        const float c = std::cos(b.rotation) * b.size * 0.5f;
        const float s = std::sin(b.rotation) * b.size * 0.5f;
        const glm::vec3 right = view.right * c + view.up * s;
        const glm::vec3 up = view.up * c - view.right * s;
        const glm::vec4 colour = Premultiply(b.colour, b.additive);
        auto vertex = [&](glm::vec3 p, glm::vec2 uv) {
            QuadVertex q;
            q.position = p;
            q.uv = InRect(rect, uv);
            q.local = uv;
            q.colour = colour;
            return q;
        };
        batch_->AddQuad(
            vertex(b.position - right + up, {0, 0}), vertex(b.position + right + up, {1, 0}),
            vertex(b.position + right - up, {1, 1}), vertex(b.position - right - up, {0, 1}));
    }
    FlushQuads();
}

// One quad from the top of the view to the horizon: the sky colour overhead, the fog colour at
// the horizon, where the fogged far track meets it without a seam.
void GlRenderer::DrawSky(const RenderFrame& frame, const View& view, int width, int height) {
    const RenderCamera& camera = frame.camera;
    if (camera.skyTopColour.a <= 0.0f || camera.orthographic) {
        return;
    }
    glm::vec3 level(view.forward.x, 0.0f, view.forward.z);
    if (glm::length(level) < 1e-3f) {
        return;  // looking straight up or down: no horizon in view
    }
    // A point at eye height straight ahead, half way to the far plane, projects onto the horizon
    // line whatever the camera's pitch.
    const glm::vec4 far =
        view.viewProjection *
        glm::vec4(view.position + glm::normalize(level) * camera.farPlane * 0.5f, 1.0f);
    // Behind the eye the projected position would be mirrored.
    if (far.w <= 0.0f) {
        return;
    }
    const float h = static_cast<float>(height);
    // Turns the upward -1..1 coordinate into rows from the top: 0.2 at height 960 gives (0.5 -
    // 0.1) * 960 = 384. At or above the top edge the result is 0 and no sky is drawn.
    const float horizon = glm::clamp((0.5f - 0.5f * far.y / far.w) * h, 0.0f, h);
    if (horizon <= 0.0f) {
        return;
    }
    const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(width), h, 0.0f, -1.0f, 1.0f);
    UseQuadProgram(projection);
    // Tested against the depth (never written) only to stay out of what opaque UI hides.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    const glm::vec2 white = InRect(UseQuadTexture(nullptr), {0.5f, 0.5f});
    auto vertex = [&](float x, float y, const glm::vec4& colour) {
        QuadVertex q;
        q.position = {x, y, 0.0f};
        q.uv = white;
        // The sky is drawn opaque whatever the alpha of its colours.
        q.colour = glm::vec4(glm::vec3(colour), 1.0f);
        return q;
    };
    const float w = static_cast<float>(width);
    batch_->AddQuad(vertex(0, 0, camera.skyTopColour), vertex(w, 0, camera.skyTopColour),
                    vertex(w, horizon, camera.fogColour), vertex(0, horizon, camera.fogColour));
    FlushQuads();
    glDepthMask(GL_TRUE);
}

void GlRenderer::DrawLabels(const RenderFrame& frame, const View& view) {
    if (frame.labels.empty()) {
        return;
    }
    UseQuadProgram(view.viewProjection);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const TextLabel& label : frame.labels) {
        const Font* font = label.font ? label.font : defaultFont_.get();
        if (!font || label.text.empty()) {
            continue;
        }
        TextLayoutOptions options;
        // The layout's result is used in world units here, so the label's size is its line height
        // in the world.
        options.size = label.size;
        options.align = label.align;
        const TextLayout layout = font->Layout(label.text, options);
        // Far labels shrink below a few pixels and shimmer; they fade out well before the fog
        // has taken their blocks.
        const float distance = glm::length(label.position - view.position);
        const RenderCamera& camera = frame.camera;
        float visible = 1.0f;
        if (camera.fogEnd > camera.fogStart) {
            const float span = camera.fogEnd - camera.fogStart;
            // With fog from 20 to 120, labels start to fade at distance 35 and are gone at 65.
            // Without a valid fog range they stay fully visible.
            visible = 1.0f - glm::smoothstep(camera.fogStart + 0.15f * span,
                                             camera.fogStart + 0.45f * span, distance);
        }
        if (visible <= 0.0f) {
            continue;
        }
        int sheet = 0;
        glm::vec4 rect = UseQuadTexture(&font->Sheet(sheet));
        // The colour is already premultiplied, so the fade scales all four channels.
        const glm::vec4 colour = Premultiply(label.colour) * visible;
        const glm::vec2 half = layout.size * 0.5f;
        auto point = [&](glm::vec2 p) {
            // Centres the block on the label's position; layout y runs down, so it is subtracted
            // along the camera's up.
            return label.position + view.right * (p.x - half.x) - view.up * (p.y - half.y);
        };
        for (const GlyphQuad& g : layout.glyphs) {
            if (g.sheet != sheet) {
                sheet = g.sheet;
                rect = UseQuadTexture(&font->Sheet(sheet));
            }
            auto vertex = [&](glm::vec2 p, glm::vec2 uv) {
                QuadVertex q;
                q.position = point(p);
                q.uv = InRect(rect, uv);
                q.colour = colour;
                return q;
            };
            batch_->AddQuad(
                vertex(g.min, g.uvMin), vertex({g.max.x, g.min.y}, {g.uvMax.x, g.uvMin.y}),
                vertex(g.max, g.uvMax), vertex({g.min.x, g.max.y}, {g.uvMin.x, g.uvMax.y}));
        }
    }
    FlushQuads();
}

// Filters the scene target's colour into the framebuffer Draw has just bound again. Blending is
// off because the result replaces every pixel; blending and the depth test are switched back on at
// the end.
void GlRenderer::SmoothEdges(int width, int height) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glUseProgram(smoothingProgram_->Id());
    glUniform1i(smoothingProgram_->Uniform("uScene"), 0);
    glUniform2f(smoothingProgram_->Uniform("uTexel"), 1.0f / static_cast<float>(width),
                1.0f / static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTarget_->Colour());
    glBindSampler(0, clampSampler_);
    // A core profile refuses to draw without a vertex array, even when the vertex shader takes no
    // attributes, as for this one triangle.
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

namespace {

// Opaque UI rectangles smaller than this share of the screen are not worth a clear.
constexpr float kLeastHiddenShare = 0.01f;
// Target pixels left shaded inside each hidden rectangle's edge: the edge smoothing filter reads
// up to three pixels across an edge, and the rectangle's own edge may be blended.
constexpr float kHiddenInset = 4.0f;

// Whether a UI quad covers its whole rectangle with full opacity, whatever lies behind it.
bool CoversItsRect(const UiQuad& quad) {
    // A sprite may have see-through pixels, a rotated quad misses its corners and a partial fill
    // leaves part open, so each of these rules a quad out.
    return quad.colour.a >= 1.0f && !quad.sprite && quad.rotation == 0.0f &&
           (quad.fill == FillMethod::None || quad.fillAmount >= 1.0f);
}

}  // namespace

// Writes the nearest depth under large opaque UI rectangles, so the sky and scene behind them fail
// the depth test and are not shaded. Must run after the frame's clear, which would wipe it, and
// before the sky.
void GlRenderer::HideSceneUnderOpaqueUi(const RenderFrame& frame, int width, int height,
                                        int targetWidth, int targetHeight) {
    const glm::vec2 scale(static_cast<float>(targetWidth) / static_cast<float>(width),
                          static_cast<float>(targetHeight) / static_cast<float>(height));
    // For a 540 x 960 layout this is about 5184 square units, so a 100 x 40 button is passed over.
    const float leastArea = kLeastHiddenShare * static_cast<float>(width * height);
    bool any = false;
    for (const UiElement& element : frame.ui) {
        const UiQuad& quad = element.quad;
        if (element.kind != UiElement::Kind::Quad || !CoversItsRect(quad) ||
            quad.size.x * quad.size.y < leastArea) {
            continue;
        }
        // In target pixels, GL's rows counted from the bottom.
        const glm::vec2 low = quad.position * scale + kHiddenInset;
        const glm::vec2 high = (quad.position + quad.size) * scale - kHiddenInset;
        // Rounds inwards, so a target pixel that is only partly covered is still drawn.
        const int x0 = std::max(static_cast<int>(std::ceil(low.x)), 0);
        const int x1 = std::min(static_cast<int>(std::floor(high.x)), targetWidth);
        // The flip swaps the ends: on a target 960 high, rows 104 to 296 from the top become 664
        // to 856 from the bottom.
        const int y0 = std::max(targetHeight - static_cast<int>(std::floor(high.y)), 0);
        const int y1 = std::min(targetHeight - static_cast<int>(std::ceil(low.y)), targetHeight);
        if (x1 <= x0 || y1 <= y0) {
            continue;
        }
        if (!any) {
            glEnable(GL_SCISSOR_TEST);
            any = true;
        }
        glScissor(x0, y0, x1 - x0, y1 - y0);
        const GLfloat nearPlane = 0.0f;  // nothing behind it passes the depth test
        // Limited by the scissor rectangle, so the rest of the depth buffer keeps its cleared
        // value.
        glClearBufferfv(GL_DEPTH, 0, &nearPlane);
        ++stats_.hiddenUnderUi;
    }
    if (any) {
        // Left on, the scissor would cut all later passes down to the last rectangle.
        glDisable(GL_SCISSOR_TEST);
    }
}

void GlRenderer::DrawUi(const RenderFrame& frame, int width, int height) {
    if (frame.ui.empty()) {
        return;
    }
    // Layout units with y running down, matching UI positions; the viewport scales them to the
    // target.
    const glm::mat4 projection =
        glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f);
    UseQuadProgram(projection);
    // The UI must ignore depth: the rectangles above hold the nearest value and would hide the
    // very elements they were cleared for. List order decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const UiElement& element : frame.ui) {
        if (element.kind == UiElement::Kind::Quad) {
            AddUiQuad(element.quad);
        } else {
            AddUiText(element.text);
        }
        ++stats_.uiElements;
    }
    FlushQuads();
    glEnable(GL_DEPTH_TEST);
}

void GlRenderer::AddUiQuad(const UiQuad& quad) {
    // Also guards the slicing below, which divides by the size.
    if (quad.size.x <= 0.0f || quad.size.y <= 0.0f || quad.colour.a <= 0.0f) {
        return;
    }
    const glm::vec4 rect = UseQuadTexture(quad.sprite);
    const glm::vec4 colour = Premultiply(quad.colour);
    const glm::vec4 fill(static_cast<float>(quad.fill), glm::clamp(quad.fillAmount, 0.0f, 1.0f),
                         static_cast<float>(quad.fillOrigin), quad.fillClockwise ? 1.0f : 0.0f);
    const glm::vec2 centre = quad.position + quad.size * 0.5f;
    const float c = std::cos(quad.rotation);
    const float s = std::sin(quad.rotation);
    // Turns the corner about the quad's centre; with y running down, a positive angle turns
    // clockwise on screen.
    auto place = [&](glm::vec2 local) {
        const glm::vec2 d = local * quad.size - quad.size * 0.5f;
        return glm::vec3(centre + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c), 0.0f);
    };

    // Grid lines of the quad in local (0..1) and uv space: 2 without slicing, 4 with it.
    float xs[4] = {0.0f, 1.0f}, ys[4] = {0.0f, 1.0f};
    float us[4] = {quad.uvMin.x, quad.uvMax.x}, vs[4] = {quad.uvMin.y, quad.uvMax.y};
    int lines = 2;
    if (quad.slice > 0.0f && quad.sprite && !quad.sprite->Empty()) {
        // The border is `slice` texels wide in the sprite and scaled on screen: slice 10 at scale
        // 2 is 20 units, or 0.2 of a quad 100 wide. It stops at half the size, so on a quad 30
        // wide the borders meet in the middle and do not cross.
        const float border = quad.slice * std::max(quad.sliceScale, 0.0f);
        const float bx = std::min(border, quad.size.x * 0.5f) / quad.size.x;
        const float by = std::min(border, quad.size.y * 0.5f) / quad.size.y;
        const float su = quad.slice / quad.sprite->Width();
        const float sv = quad.slice / quad.sprite->Height();
        const float x4[4] = {0.0f, bx, 1.0f - bx, 1.0f}, y4[4] = {0.0f, by, 1.0f - by, 1.0f};
        const float u4[4] = {quad.uvMin.x, quad.uvMin.x + su, quad.uvMax.x - su, quad.uvMax.x};
        const float v4[4] = {quad.uvMin.y, quad.uvMin.y + sv, quad.uvMax.y - sv, quad.uvMax.y};
        std::copy(x4, x4 + 4, xs);
        std::copy(y4, y4 + 4, ys);
        std::copy(u4, u4 + 4, us);
        std::copy(v4, v4 + 4, vs);
        lines = 4;
    }
    // One quad without slicing, nine with it. All carry the same fill, and their local positions
    // run over the whole element, so a partial fill passes across the pieces without a break.
    for (int j = 0; j + 1 < lines; ++j) {
        for (int i = 0; i + 1 < lines; ++i) {
            auto vertex = [&](int xi, int yi) {
                QuadVertex q;
                q.local = {xs[xi], ys[yi]};
                q.position = place(q.local);
                q.uv = InRect(rect, {us[xi], vs[yi]});
                q.colour = colour;
                q.fill = fill;
                return q;
            };
            batch_->AddQuad(vertex(i, j), vertex(i + 1, j), vertex(i + 1, j + 1), vertex(i, j + 1));
        }
    }
}

void GlRenderer::AddUiText(const UiText& text) {
    const Font* font = text.font ? text.font : defaultFont_.get();
    if (!font || text.text.empty() || text.colour.a <= 0.0f) {
        return;
    }
    TextLayoutOptions options;
    options.size = text.fontSize;
    options.align = text.align;
    options.width = std::max(text.size.x, 0.0f);
    options.wrap = text.wrap;
    const TextLayout layout = font->Layout(text.text, options);
    glm::vec2 origin = text.position;
    if (text.verticalAlign == TextVerticalAlign::Middle) {
        // A block 40 high in a box 100 high moves down by 30; one taller than the box sticks out
        // equally at both ends.
        origin.y += (text.size.y - layout.size.y) * 0.5f;
    } else if (text.verticalAlign == TextVerticalAlign::Bottom) {
        origin.y += text.size.y - layout.size.y;
    }
    // Shared by both emit calls: the text starts on whichever sheet the shadow ended with and
    // switches only if its first glyph needs another.
    int sheet = 0;
    glm::vec4 rect = UseQuadTexture(&font->Sheet(sheet));
    auto emit = [&](glm::vec2 offset, glm::vec4 colour) {
        for (const GlyphQuad& g : layout.glyphs) {
            // Asked again at each change of sheet: placing one sheet can move the other (a page
            // that grew).
            if (g.sheet != sheet) {
                sheet = g.sheet;
                rect = UseQuadTexture(&font->Sheet(sheet));
            }
            auto vertex = [&](glm::vec2 p, glm::vec2 uv) {
                QuadVertex q;
                q.position = glm::vec3(origin + offset + p, 0.0f);
                q.uv = InRect(rect, uv);
                q.colour = colour;
                return q;
            };
            batch_->AddQuad(
                vertex(g.min, g.uvMin), vertex({g.max.x, g.min.y}, {g.uvMax.x, g.uvMin.y}),
                vertex(g.max, g.uvMax), vertex({g.min.x, g.max.y}, {g.uvMin.x, g.uvMax.y}));
        }
    };
    // The shadow goes first so the text lies over it, and its alpha is multiplied by the text's so
    // both fade together: 0.5 and 0.5 give 0.25.
    if (text.shadowOffset != glm::vec2(0.0f) && text.shadowColour.a > 0.0f) {
        emit(text.shadowOffset, Premultiply(glm::vec4(glm::vec3(text.shadowColour),
                                                      text.shadowColour.a * text.colour.a)));
    }
    emit(glm::vec2(0.0f), Premultiply(text.colour));
}

}  // namespace platform::gl
