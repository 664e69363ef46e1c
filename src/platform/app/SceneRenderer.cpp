/*
 * Turns the engine's live components into a flat draw list. Fill resets the frame, reads the
 * camera, walks the world and then adds the UI; the camera has to come before the world because
 * labels are shifted towards its position. The walk tests each enabled component's type and hands
 * it to the matching helper, which appends meshes, lines, billboards or labels to the frame. Mesh
 * and texture entries are plain pointers into components, materials, shared shapes or this bridge,
 * so a frame is usable only while those stay alive and unchanged.
 */
#include "platform/app/SceneRenderer.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/BodyPose.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"

namespace platform {

namespace {

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

const Mesh* BuiltInMesh(MeshKind kind) {
    // The shapes are shared, immutable and live for the whole process.
    switch (kind) {
        case MeshKind::Box:
            return Mesh::Box().get();
        case MeshKind::Sphere:
            return Mesh::Sphere().get();
        case MeshKind::Capsule:
            return Mesh::Capsule().get();
        case MeshKind::Cylinder:
            return Mesh::Cylinder().get();
        case MeshKind::Quad:
            return Mesh::Quad().get();
        case MeshKind::Plane:
            return Mesh::Plane().get();
        // Custom has no built-in shape. AddMesh skips the renderer when this null comes back,
        // which happens if the kind is Custom and no mesh was set.
        case MeshKind::Custom:
            return nullptr;
    }
    // Reached only by a value outside the listed kinds.
    return nullptr;
}

ShaderKind ShaderFor(const Material& material) {
    // The queue can override the shader: an Unlit or Lit material moved to the transparent queue
    // or beyond is drawn as Transparent.
    if (material.shader == MaterialShader::Transparent ||
        material.renderQueue >= render_queue::kTransparent) {
        return ShaderKind::Transparent;
    }
    return material.shader == MaterialShader::Unlit ? ShaderKind::Unlit : ShaderKind::Lit;
}

// The material's look on a draw: colour, texture, shading, tiling and order.
void ApplyMaterial(const Renderer& renderer, MeshDraw& draw) {
    const MaterialPtr& material = renderer.DrawnMaterial();
    draw.sortKey = renderer.sortingOrder;
    // Without a material the draw keeps its default colour, texture, shader and tiling, and the
    // bare sorting order is its whole sort key.
    if (!material) {
        return;
    }
    draw.colour = ToVec4(material->color);
    draw.texture = material->texture.get();
    draw.shader = ShaderFor(*material);
    draw.uvTiling = {1.0f, material->GetFloat("_Tiling", 1.0f)};
    // The queue outweighs the sorting order: queue 3000 with order 5 gives 3000005. This holds
    // while orders stay within 0 to 999; order 1000 in queue 2000 gives 2001000, the same key as
    // order 0 in queue 2001.
    draw.sortKey = material->renderQueue * 1000 + renderer.sortingOrder;
}

// The coarse built-in shape the renderer may draw instead when it is small on screen.
const Mesh* SmallMesh(MeshKind kind) {
    switch (kind) {
        case MeshKind::Sphere:
            return Mesh::CoarseSphere().get();
        case MeshKind::Capsule:
            return Mesh::CoarseCapsule().get();
        default:
            return nullptr;
    }
}

// The still coarser shape for a draw a couple of dozen pixels across.
const Mesh* TinyMesh(MeshKind kind) {
    switch (kind) {
        case MeshKind::Sphere:
            return Mesh::TinySphere().get();
        case MeshKind::Capsule:
            return Mesh::TinyCapsule().get();
        default:
            return nullptr;
    }
}

void AddMesh(const MeshRenderer& renderer, RenderFrame& frame) {
    // A mesh set on the renderer wins over its meshKind, which is then ignored.
    const Mesh* mesh = renderer.mesh ? renderer.mesh.get() : BuiltInMesh(renderer.meshKind);
    if (!mesh) {
        return;
    }
    MeshDraw draw;
    draw.mesh = mesh;
    // A renderer with its own mesh gets no coarse shapes. Its meshKind may still name a sphere or
    // capsule, and using that one's coarse version would change the object's shape when it is
    // small on screen.
    draw.smallMesh = renderer.mesh ? nullptr : SmallMesh(renderer.meshKind);
    draw.tinyMesh = renderer.mesh ? nullptr : TinyMesh(renderer.meshKind);
    draw.model = renderer.GetTransform().LocalToWorld();
    ApplyMaterial(renderer, draw);
    frame.meshes.push_back(draw);
}

// Expands one body renderer into a mesh draw per posed part. Motion and phase come from the
// Animator found through the parents; without one the body stands in Idle at phase 0, and an
// Animator with no current state gives Idle at its own phase.
void AddBody(const SkinnedMeshRenderer& renderer, RenderFrame& frame) {
    MotionKind motion = MotionKind::Idle;
    float phase = 0.0f;
    if (const Animator* animator = renderer.Owner().GetComponentInParent<Animator>()) {
        if (const AnimatorState* state = animator->CurrentState()) {
            motion = state->motion;
        }
        phase = animator->Phase();
    }
    const glm::mat4 world = renderer.GetTransform().LocalToWorld();
    const glm::vec4 trim = ToVec4(renderer.trim);
    for (const PosedPart& part : PoseBody(renderer.bodyPart, motion, phase, renderer.shape)) {
        MeshDraw draw;
        draw.mesh = BuiltInMesh(part.shape);
        draw.smallMesh = SmallMesh(part.shape);
        draw.tinyMesh = TinyMesh(part.shape);
        // The part's local matrix applies first, placing the shape within the body, and the
        // renderer's transform then carries it into the world.
        draw.model = world * part.local;
        ApplyMaterial(renderer, draw);
        // Has to follow ApplyMaterial, which writes the material's colour into the draw: that
        // colour is an input here, and the other order would overwrite the part's paint.
        draw.colour = PaintColour(part.paint, draw.colour, trim);
        frame.meshes.push_back(draw);
    }
}

// White is the neutral tint: multiplying by it leaves a colour unchanged, so callers need no
// special case for a missing material.
Color MaterialTint(const Renderer& renderer) {
    const MaterialPtr& material = renderer.DrawnMaterial();
    return material ? material->color : colors::white;
}

glm::vec4 Times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A polyline with a colour and width ramp: one strip when both are constant, otherwise a strip
// per segment carrying its midpoint's colour and width.
template <class ColorAt, class WidthAt>
void AddRamp(const std::vector<glm::vec3>& points, ColorAt colorAt, WidthAt widthAt,
             RenderFrame& frame) {
    if (points.size() < 2) {
        return;
    }
    // The number of segments, at least 1 after the check above, so the division below is defined.
    const float last = static_cast<float>(points.size() - 1);
    if (colorAt(0.0f) == colorAt(1.0f) && widthAt(0.0f) == widthAt(1.0f)) {
        frame.lines.push_back({points, widthAt(0.0f), ToVec4(colorAt(0.0f))});
        return;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // Samples the middle of each segment. Four points make three segments, sampled at about
        // 0.17, 0.5 and 0.83, so the exact end values at 0 and 1 do not appear in a ramped line.
        const float t = (static_cast<float>(i) + 0.5f) / last;
        frame.lines.push_back({{points[i], points[i + 1]}, widthAt(t), ToVec4(colorAt(t))});
    }
}

void AddLine(const LineRenderer& line, RenderFrame& frame) {
    std::vector<glm::vec3> points = line.WorldPositions();
    const Color tint = MaterialTint(line);
    AddRamp(
        points,
        [&](float t) {
            // The tint is applied inside the callback so that AddRamp compares the final colours:
            // if the tint's red is 0, two ends that differ only in red become equal and the line
            // can go out as one strip.
            Color c = math::Lerp(line.startColor, line.endColor, t);
            return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        },
        [&](float t) { return math::Lerp(line.startWidth, line.endWidth, t); }, frame);
}

void AddTrail(const TrailRenderer& trail, RenderFrame& frame) {
    // Stored oldest first; the ramps run from the newest point (start) to the oldest.
    const auto& stored = trail.Points();
    std::vector<glm::vec3> points;
    // One extra place for the head, which may be inserted below.
    points.reserve(stored.size() + 1);
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
        points.push_back(it->position);
    }
    // With a single stored point the head supplies the second one that AddRamp needs. Once
    // emitting is off, the ribbon ends at its newest stored point and no longer follows the
    // object.
    if (trail.emitting && !points.empty()) {
        // The ribbon reaches the object itself, not only the last laid point.
        glm::vec3 head = trail.GetTransform().Position();
        // A head lying exactly on the newest point is left out; it would add a segment of no
        // length and shift the ramp along the others.
        if (head != points.front()) {
            points.insert(points.begin(), head);
        }
    }
    const Color tint = MaterialTint(trail);
    AddRamp(
        points,
        [&](float t) {
            Color c = trail.ColorAt(t);
            return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        },
        [&](float t) { return trail.WidthAt(t); }, frame);
}

void AddParticles(const ParticleSystem& system, const ParticleSystemRenderer& renderer,
                  const Bitmap& fallbackTexture, RenderFrame& frame) {
    const MaterialPtr& material = renderer.DrawnMaterial();
    const Color tint = material ? material->color : colors::white;
    // The fallback is held by address, so it has to be a bitmap that outlives the frame's use, not
    // a temporary.
    const Bitmap* texture =
        material && material->texture ? material->texture.get() : &fallbackTexture;
    const bool local = system.simulationSpace == SimulationSpace::Local;
    const glm::mat4 world = system.GetTransform().LocalToWorld();
    for (const Particle& p : system.Particles()) {
        // Clamping keeps the factor 1 - age between 0 and 1, so the shrink and fade below cannot
        // turn size or alpha negative.
        const float age = math::Clamp01(p.NormalisedAge());
        Billboard b;
        // Locally simulated particles move with the system's transform; the others already hold
        // world positions, and transforming them would move them twice.
        b.position = local ? glm::vec3(world * glm::vec4(p.position, 1.0f)) : p.position;
        // At age 0.75 a particle of size 2 shrinks to 0.5, and with fading on, an alpha of 0.8
        // falls to 0.2.
        b.size = p.size * (renderer.shrinkOverLifetime ? 1.0f - age : 1.0f);
        b.colour = Times(p.color, tint);
        if (renderer.fadeOverLifetime) {
            b.colour.a *= 1.0f - age;
        }
        b.texture = texture;
        // Particles that have shrunk or faded to nothing are dropped here, so the backend gets no
        // invisible billboards.
        if (b.size > 0.0f && b.colour.a > 0.0f) {
            frame.billboards.push_back(b);
        }
    }
}

void AddLabel(const TextMesh& text, RenderFrame& frame) {
    if (text.text.empty()) {
        return;
    }
    TextLabel label;
    label.text = text.text;
    label.size = text.LineHeight() * text.GetTransform().LossyScale().y;
    // Labels are drawn facing the camera; one set on a face seen from above would tilt into it
    // and lose its top half. Pulled towards the eye along the line of sight, it stays where it
    // was on screen and clear of the face.
    label.position = text.GetTransform().Position();
    const glm::vec3 toEye = frame.camera.position - label.position;
    const float distance = glm::length(toEye);
    // A label of size 0.4 at distance 10 moves 0.2 towards the eye. One no farther away than its
    // own size stays put, which keeps it from being pulled close to or past the eye and avoids
    // dividing by a zero distance.
    if (distance > label.size) {
        label.position += toEye / distance * (label.size * 0.5f);
    }
    label.colour = ToVec4(text.color);
    label.align = text.alignment == TextAlignment::Left    ? TextAlign::Left
                  : text.alignment == TextAlignment::Right ? TextAlign::Right
                                                           : TextAlign::Center;
    frame.labels.push_back(label);
}

void AddSprite(const SpriteRenderer& sprite, RenderFrame& frame) {
    // The pixelsPerUnit test also guards the divisions below against zero and against a negative,
    // mirrored size.
    if (!sprite.sprite || sprite.sprite->Empty() || sprite.pixelsPerUnit <= 0.0f) {
        return;
    }
    // The sprite's size in world units: 200 pixels at 100 pixels per unit make 2 units.
    const glm::vec3 size(static_cast<float>(sprite.sprite->Width()) / sprite.pixelsPerUnit,
                         static_cast<float>(sprite.sprite->Height()) / sprite.pixelsPerUnit, 1.0f);
    MeshDraw draw;
    draw.mesh = Mesh::Quad().get();
    // glm::scale multiplies on the right, so the sprite's size applies in its own space, before
    // its rotation and position.
    draw.model = glm::scale(sprite.GetTransform().LocalToWorld(), size);
    // Called mainly for the sort key. The sprite then replaces colour, texture, shader and tiling,
    // so these lines have to stay after the call.
    ApplyMaterial(sprite, draw);
    draw.colour = Times(sprite.color, MaterialTint(sprite));
    draw.texture = sprite.sprite.get();
    draw.shader = ShaderKind::Transparent;
    // Flips mirror the texture, not the quad, so the face is never culled.
    draw.uvTiling = {sprite.flipX ? -1.0f : 1.0f, sprite.flipY ? -1.0f : 1.0f};
    // A tiling of -1 runs the coordinate from 0 to -1, and the offset of 1 brings it back into
    // range: 0.25 becomes 0.75.
    draw.uvOffset = {sprite.flipX ? 1.0f : 0.0f, sprite.flipY ? 1.0f : 0.0f};
    frame.meshes.push_back(draw);
}

void FillCamera(Engine& engine, RenderFrame& frame) {
    Camera* camera = Camera::Main(engine);
    // With no main camera the frame keeps the default RenderCamera, and the world and UI are still
    // filled.
    if (!camera) {
        return;
    }
    const Transform& t = camera->GetTransform();
    RenderCamera& c = frame.camera;
    c.position = t.Position();
    c.forward = glm::normalize(t.Forward());
    c.up = glm::normalize(t.Up());
    c.orthographic = camera->orthographic;
    c.fieldOfView = camera->VerticalFieldOfView();
    c.orthographicSize = camera->VerticalSize();
    c.nearPlane = camera->nearClipPlane;
    c.farPlane = camera->farClipPlane;
    c.clearColour = ToVec4(camera->backgroundColor);
    c.skyTopColour = ToVec4(camera->skyTopColor);
    c.fogColour = ToVec4(camera->fogColor);
}

}  // namespace

SceneRenderer::SceneRenderer(const Font* boldFont) : boldFont_(boldFont) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Fill(Engine& engine, RenderFrame& frame) {
    // Assigning a fresh frame drops the last draws and also resets camera and light, so a light or
    // camera that has gone leaves no values behind.
    frame = RenderFrame{};
    FillCamera(engine, frame);
    FillWorld(engine, frame);
    FillUi(engine, frame);
}

void SceneRenderer::FillWorld(Engine& engine, RenderFrame& frame) {
    bool lightFound = false;
    // One pass over the live components, in creation order, so equal sort keys draw in the
    // order the scene made them.
    for (Component* component : engine.FindObjectsOfType<Component>()) {
        // Comes before the light branch too, so a disabled light does not use up the single
        // directional slot.
        if (!component->Enabled()) {
            continue;
        }
        if (auto* mesh = dynamic_cast<MeshRenderer*>(component)) {
            AddMesh(*mesh, frame);
        } else if (auto* body = dynamic_cast<SkinnedMeshRenderer*>(component)) {
            AddBody(*body, frame);
        } else if (auto* line = dynamic_cast<LineRenderer*>(component)) {
            AddLine(*line, frame);
        } else if (auto* trail = dynamic_cast<TrailRenderer*>(component)) {
            AddTrail(*trail, frame);
        } else if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(component)) {
            // The renderer component drives the drawing: its system is looked up on the same
            // owner, and either one alone draws nothing.
            if (auto* system = particles->Owner().GetComponent<ParticleSystem>()) {
                // Built once, when particles first need it, and kept in the bridge because the
                // billboards point at it.
                if (particleTexture_.Empty()) {
                    particleTexture_ = Sprites::SoftParticle(64);
                }
                AddParticles(*system, *particles, particleTexture_, frame);
            }
        } else if (auto* text = dynamic_cast<TextMesh*>(component)) {
            AddLabel(*text, frame);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(component)) {
            AddSprite(*sprite, frame);
        } else if (auto* light = dynamic_cast<Light*>(component)) {
            // Later directional lights are ignored; if none is found, the frame's default light
            // stays.
            if (!lightFound && light->type == LightType::Directional) {
                lightFound = true;
                frame.light.direction = glm::normalize(light->GetTransform().Forward());
                frame.light.colour = {light->color.r, light->color.g, light->color.b};
                frame.light.intensity = light->intensity;
            }
        }
    }
}

const Font* SceneRenderer::RegularFont() {
    if (!regularTried_) {
        // Set before loading, so a font that fails to load is tried once and not again for each
        // text in each frame. The bold font then stands in, and it may itself be null.
        regularTried_ = true;
        regularFont_ = Font::Load(Font::RegularPath());
    }
    return regularFont_ ? regularFont_.get() : boldFont_;
}

}  // namespace platform
