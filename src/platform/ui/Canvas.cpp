/*
 * Works out how a canvas maps to the screen and what is drawn in which order. CanvasesInDrawOrder
 * picks and sorts the root canvases; CollectGraphics then lists the graphics under one of them by
 * walking its object tree.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

float Canvas::ScaleFactor() const {
    const Engine& engine = GetEngine();
    // Kept at 1 or more, so a zero or negative reference size cannot cause a division by zero or
    // the logarithm of a negative number.
    float refW = std::max(referenceResolution.x, 1.0f);
    float refH = std::max(referenceResolution.y, 1.0f);
    float logW = std::log2(static_cast<float>(engine.ScreenWidth()) / refW);
    float logH = std::log2(static_cast<float>(engine.ScreenHeight()) / refH);
    float match = math::Clamp01(matchWidthOrHeight);
    return std::pow(2.0f, logW + (logH - logW) * match);
}

Vector2 Canvas::Size() const {
    const Engine& engine = GetEngine();
    float scale = ScaleFactor();
    // With a 1080 x 1920 reference and match 0.5, a 2160 x 1920 screen scales by about 1.414,
    // giving about 1527 x 1358 units.
    return {static_cast<float>(engine.ScreenWidth()) / scale,
            static_cast<float>(engine.ScreenHeight()) / scale};
}

namespace {
void Collect(const SceneObject& object, std::vector<Graphic*>& out) {
    // An inactive object cuts off its whole subtree, while a disabled graphic below is skipped
    // alone and its children are still visited.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (const auto& c : object.Components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !g->PendingDestroy() && g->Enabled()) {
            out.push_back(g);
        }
    }
    const Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        // The walk does not stop at a nested canvas, so its graphics join the root's list.
        Collect(t.GetChild(i).Object(), out);
    }
}
}  // namespace

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    Collect(Owner(), out);
}

std::vector<Canvas*> CanvasesInDrawOrder(Engine& engine) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) {
        if (!canvas->Enabled()) {
            continue;
        }
        Transform* parent = canvas->GetTransform().Parent();
        // The search starts at the parent, since starting at the canvas's own object would find
        // the canvas itself.
        if (parent && parent->Object().GetComponentInParent<Canvas>()) {
            continue;  // nested canvases are drawn as part of their root
        }
        roots.push_back(canvas);
    }
    // Stable, so canvases of equal order keep the order in which the engine listed them.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

}  // namespace platform::ui
