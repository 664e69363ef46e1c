/*
 * Sets up the process-wide objects first, then one canvas holding the backdrop, the title, the
 * progress bar and its caption. The bar's fill image starts at zero and is handed to the
 * LoadingScreen component on the same canvas, which ties this layout to the loading progress.
 */
#include "scenes/StartupScene.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "scenes/ProcessObjects.h"
#include "ui/LoadingScreen.h"
#include "ui/UiTheme.h"

namespace scenes {

namespace ui = platform::ui;
namespace layout = platform::ui::UiLayout;
namespace theme = game::theme;

void BuildStartupScene(platform::SceneBuild& build) {
    platform::Scene& scene = build.GetScene();
    CreateProcessObjects(scene);

    platform::SceneObject& canvas = scene.CreateObject("LoadingCanvas");
    canvas.AddComponent<ui::RectTransform>()->Stretch();
    canvas.AddComponent<ui::Canvas>();
    layout::AddImage(layout::CreateStretched(canvas, "Backdrop"), theme::kLoadingBackdrop);

    platform::SceneObject& title = layout::CreateAt(canvas, "Title", {0.5f, 0.62f}, {1000, 200});
    ui::Text& titleText = layout::AddText(title, "Juggle Runner", 120);
    titleText.bold = true;

    platform::SceneObject& bar = layout::CreateAt(canvas, "LoadingBar", {0.5f, 0.3f}, {760, 56});
    layout::AddImage(bar, theme::kLoadingBarBack);
    ui::Image& fill = layout::AddImage(layout::CreateStretched(bar, "Fill", 6.0f), theme::kGold);
    // A horizontal fill with its origin on the left makes the bar grow rightwards through its fill
    // amount, with no change to its rectangle.
    fill.type = ui::ImageType::Filled;
    fill.fillMethod = ui::FillMethod::Horizontal;
    fill.fillOrigin = ui::kFillOriginLeft;
    fill.SetFillAmount(0.0f);
    // The caption shares the bar's anchor; its offset of 90 exceeds the two half heights, 28 + 40
    // = 68.
    layout::AddText(layout::CreateAt(canvas, "Loading", {0.5f, 0.3f}, {760, 80}, {0, 90}),
                    "Loading", 48);

    auto* loading = canvas.AddComponent<game::LoadingScreen>();
    loading->loadObject = &fill;
}

}  // namespace scenes
