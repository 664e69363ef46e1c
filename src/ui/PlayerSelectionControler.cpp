#include "ui/PlayerSelectionControler.h"

#include "gameplay/GamePlayControler.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "state/StaticMethods.h"
#include "ui/MenuHud.h"

namespace game {

namespace {

// Value 1 activates the first image and hides the second; 2 does the reverse. Each element is
// checked by itself, so a pair may have just one image set.
void TogglePair(const std::array<platform::Ref<platform::SceneObject>, 2>& pair, int value) {
    if (platform::SceneObject* first = pair[0].Get()) {
        first->SetActive(value == 1);
    }
    if (platform::SceneObject* second = pair[1].Get()) {
        second->SetActive(value != 1);
    }
}

}  // namespace

void PlayerSelectionControler::OnStart() {
    gpc = GetEngine().FindObjectOfType<GamePlayControler>();
    UpdateSelection();
}

void PlayerSelectionControler::UpdateSelection() {
    TogglePair(playerImages, StaticMethods::GetInt(playerDataString));
    TogglePair(enimyImages, StaticMethods::GetInt(enimyDatString));
}

void PlayerSelectionControler::ShowSelectionContainer() {
    Owner().SetActive(true);
}

void PlayerSelectionControler::CloseSelectionContainer() {
    Owner().SetActive(false);
    // The load is a statement of its own, so it does not depend on JR_ASSERT evaluating its
    // argument.
    const bool loading = GetEngine().Scenes().LoadScene(kShowroomScene);
    JR_ASSERT(loading, std::string("scene ") + kShowroomScene);
}

void PlayerSelectionControler::ClosePannel() {
    Owner().SetActive(false);
    const platform::Ref<MainMenuControler> hud = MenuHud::Find(GetEngine());
    MenuHud::ResumeRun(hud);
    MenuHud::TouchFeedback(hud);
}

void PlayerSelectionControler::SelectionButton01() {
    StaticMethods::SetInt(playerDataString, 1);
    UpdateSelection();
}

void PlayerSelectionControler::SelectionButton02() {
    StaticMethods::SetInt(playerDataString, 2);
    UpdateSelection();
}

void PlayerSelectionControler::SelectionButton03() {
    StaticMethods::SetInt(enimyDatString, 1);
    UpdateSelection();
}

void PlayerSelectionControler::SelectionButton04() {
    StaticMethods::SetInt(enimyDatString, 2);
    UpdateSelection();
}

}  // namespace game
