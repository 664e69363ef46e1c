#pragma once
// The real gameplay scene (stage, runner, HUD and menus) on a stored level and balance, on a
// screen of a given size and safe insets, with its opening curtain gone.

#include <string>

#include "HudTestScene.h"
#include "platform/ui/UiRect.h"
#include "scenes/SceneRegistry.h"

namespace hudtest {

inline platform::ui::UiRect RectOf(const platform::SceneObject& object) {
    return object.GetComponent<platform::ui::RectTransform>()->WorldRect();
}

class RealScene {
  public:
    RealScene(int level, int coins, int width = 1080, int height = 1920,
              const platform::SafeInsets& insets = {})
        : hud(StoredLevelAndCoins(level, coins)),
          safe{insets.left, insets.bottom, static_cast<float>(width) - insets.left - insets.right,
               static_cast<float>(height) - insets.top - insets.bottom} {
        scenes::RegisterGameScenes(hud.engine.Scenes());
        hud.engine.SetScreenSize(width, height);
        hud.engine.SetSafeInsets(insets);
        hud.Start("Brimvale");
        hud.Frames(60);
    }
    bool Shown(const char* name) const { return hud.Find(name)->ActiveInHierarchy(); }
    // A tap, and a frame for what it opened to settle.
    void Tap(platform::SceneObject& object) {
        hud.TapOn(object);
        hud.Frame();
    }
    void Tap(const char* name) { Tap(*hud.Find(name)); }
    platform::SceneObject& Part(const char* panel, const char* path) const {
        platform::Transform* found = hud.Find(panel)->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << panel << "/" << path;
        return found->Object();
    }

    HudScene hud;
    // The screen less the insets, in pixels.
    platform::ui::UiRect safe;
};

}  // namespace hudtest
