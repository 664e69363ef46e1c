#include "scenes/SceneRegistry.h"

#include "content/ShopCatalogue.h"
#include "content/StageSet.h"
#include "platform/core/Assert.h"
#include "platform/core/AssetRoot.h"
#include "platform/core/SceneManager.h"
#include "scenes/GameplayScene.h"
#include "scenes/HudLayers.h"
#include "scenes/HudScene.h"
#include "scenes/MenuPanels.h"
#include "scenes/ShowroomScene.h"
#include "scenes/Splatter2DScene.h"
#include "scenes/StageTemplates.h"
#include "scenes/StartupScene.h"
#include "ui/MainMenuControler.h"

namespace scenes {

void RegisterGameScenes(platform::SceneManager& scenes) {
    auto catalogue = std::make_shared<ShopCatalogue>();
    std::string error;
    const bool read = LoadShopCatalogue(platform::AssetRoot(), *catalogue, error);
    JR_ASSERT(read, error);
    RegisterGameScenes(
        scenes, std::make_shared<const StageSet>(LoadStageSet(platform::AssetRoot())), catalogue);
}

void RegisterGameScenes(platform::SceneManager& scenes, std::shared_ptr<const StageSet> stages,
                        std::shared_ptr<const ShopCatalogue> catalogue) {
    // Gameplay: the loading screen and the result button load "Brimvale", the skip button
    // "MainGamePlay"; both are the same level scene.
    auto buildLevel = [stages, catalogue](platform::SceneBuild& build) {
        BuildGameplayScene(build, *stages, *catalogue);
    };
    scenes.Register("Brimvale", buildLevel);
    scenes.Register("MainGamePlay", buildLevel);

    // The 2D splatter playground, apart from the runner.
    scenes.Register("Splatter2D", BuildSplatter2DScene);

    // Process start: sound player, services and the loading screen; and the HUD that every
    // gameplay scene gets in its slot.
    scenes.Register(kStartupSceneName, BuildStartupScene);
    // The menus go in after the HUD; then every panel is laid over the buttons.
    SetGameplayHudBuilder([catalogue](platform::SceneBuild&, platform::SceneObject& hud) {
        HudParts parts = BuildHud(hud);
        MenuLinks links;
        links.startupContainer = parts.menu->startupContainer.Get();
        links.hud = parts.menu;
        StackHudLayers(parts, AddMenus(hud, links, *catalogue));
    });

    // The showroom that the look selection panel opens.
    scenes.Register(kShowroomSceneName, [catalogue](platform::SceneBuild& build) {
        BuildShowroomScene(build, *catalogue);
    });
}

}  // namespace scenes
