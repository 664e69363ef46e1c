#pragma once
// The draw list for one frame: plain data filled by the scene each frame and drawn by a backend.
// Pointers are borrowed for the duration of the draw only; the owners keep them alive.
//
// Conventions:
// - World space is left-handed, Y up (see Mesh.h). Colours are straight-alpha RGBA in 0..1.
// - Screen space (the UI layer) is in pixels of the target, origin at the top-left, Y down.
// - Textures are Bitmaps; a null texture means plain white (the colour alone).

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/TextLayout.h"

namespace platform {

class Bitmap;
class Font;
class Mesh;

struct RenderCamera {
    glm::vec3 position{0.0f, 0.0f, -10.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};  // unit direction the camera looks along
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float orthographicSize = 5.0f;  // half the view height in world units (orthographic)
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    glm::vec4 clearColour{0.55f, 0.80f, 1.0f, 1.0f};
    // When its alpha is above 0, the sky above the horizon runs from this colour at the top of
    // the view down to the fog colour at the horizon; below the horizon stays the clear colour.
    glm::vec4 skyTopColour{0.0f};
    glm::vec4 fogColour{0.75f, 0.90f, 1.0f, 1.0f};
    float fogStart = 40.0f;  // distance from the camera where fog begins
    float fogEnd = 140.0f;   // distance where it is complete; fogEnd <= fogStart disables fog
};

struct DirectionalLight {
    glm::vec3 direction{0.3f, -1.0f, 0.5f};  // the way the light travels (from the light)
    glm::vec3 colour{1.0f, 0.97f, 0.92f};
    float intensity = 1.0f;
};

enum class ShaderKind {
    Lit,          // opaque, directional light + ambient + fog
    Unlit,        // opaque, colour x texture + fog
    Transparent,  // lit, alpha blended, drawn after opaque draws from back to front
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    // Drawn instead of `mesh` when the draw is small on screen (null: always `mesh`).
    const Mesh* smallMesh = nullptr;
    // Drawn instead when the draw is smaller still (null: `smallMesh` then).
    const Mesh* tinyMesh = nullptr;
    glm::mat4 model{1.0f};
    glm::vec4 colour{1.0f};
    const Bitmap* texture = nullptr;
    glm::vec2 uvTiling{1.0f};
    glm::vec2 uvOffset{0.0f};
    ShaderKind shader = ShaderKind::Lit;
    // Opaque draws go in ascending order of this key; transparent ones use it to break ties
    // between equal depths.
    int sortKey = 0;
};

// A camera-facing ribbon through the points, `width` world units wide.
struct LineStrip {
    std::vector<glm::vec3> points;
    float width = 0.1f;
    glm::vec4 colour{1.0f};
};

// A flat textured quad lying on a surface (paint splats, shadows, marks). The model matrix places
// the unit quad of the XZ plane (-0.5..0.5, facing +Y). Drawn after opaque meshes in list order
// (later ones on top), unlit, without writing depth, all decals of one texture in one draw call.
struct Decal {
    glm::mat4 model{1.0f};
    glm::vec4 colour{1.0f};
    const Bitmap* texture = nullptr;
};

// A camera-facing square. Drawn blended after transparent meshes, back to front.
struct Billboard {
    glm::vec3 position{0.0f};
    float size = 1.0f;      // world units, edge length
    float rotation = 0.0f;  // radians, around the view direction
    glm::vec4 colour{1.0f};
    const Bitmap* texture = nullptr;
    bool additive = false;  // glow: adds light instead of covering
};

// Text in the world, facing the camera, centred on `position`.
struct TextLabel {
    std::string text;
    glm::vec3 position{0.0f};
    float size = 1.0f;  // line height in world units
    glm::vec4 colour{1.0f};
    const Font* font = nullptr;  // null: the renderer's default bold font
    TextAlign align = TextAlign::Center;
};

enum class FillMethod { None, Horizontal, Vertical, Radial };
// Where the fill starts. Horizontal: Left/Right. Vertical: Bottom/Top.
// Radial: the edge the sweep starts from (Top = 12 o'clock).
enum class FillOrigin { Left, Right, Bottom, Top };

struct UiQuad {
    glm::vec2 position{0.0f};  // top-left corner, pixels
    glm::vec2 size{0.0f};      // pixels
    float rotation = 0.0f;     // radians, clockwise on screen, around the centre
    glm::vec4 colour{1.0f};
    const Bitmap* sprite = nullptr;
    glm::vec2 uvMin{0.0f};  // part of the sprite shown, (0,0) its top-left
    glm::vec2 uvMax{1.0f};
    // Nine-slice: corners of this many sprite pixels stay unscaled (times sliceScale) when the
    // quad is stretched, so rounded panels keep round corners. 0 stretches the whole sprite.
    float slice = 0.0f;
    float sliceScale = 1.0f;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;  // radial only
};

struct UiText {
    std::string text;
    glm::vec2 position{0.0f};  // top-left of the rect, pixels
    glm::vec2 size{0.0f};      // the rect; text is aligned inside it (and wraps if `wrap`)
    float fontSize = 32.0f;    // line height, pixels
    glm::vec4 colour{1.0f};
    const Font* font = nullptr;  // null: the renderer's default bold font
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    // Drop shadow offset in pixels (0,0 for none) and colour; readable text over bright scenes.
    glm::vec2 shadowOffset{0.0f};
    glm::vec4 shadowColour{0.0f, 0.0f, 0.0f, 0.35f};
};

// UI elements are drawn in one list so that quads and text keep their painter's order.
struct UiElement {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    UiQuad quad;
    UiText text;
};

struct RenderFrame {
    RenderCamera camera;
    DirectionalLight light;
    glm::vec3 ambient{0.45f, 0.48f, 0.55f};
    std::vector<MeshDraw> meshes;
    std::vector<LineStrip> lines;
    std::vector<Decal> decals;
    std::vector<Billboard> billboards;
    std::vector<TextLabel> labels;
    std::vector<UiElement> ui;  // in drawing order, on top of the world

    void AddUi(const UiQuad& quad) { ui.push_back({UiElement::Kind::Quad, quad, {}}); }
    void AddUi(const UiText& text) { ui.push_back({UiElement::Kind::Text, {}, text}); }
};

}  // namespace platform
