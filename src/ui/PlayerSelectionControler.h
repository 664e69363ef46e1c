#pragma once
// The look selection panel: one of two looks for the player and one of two for the enemies,
// stored under "PlayerGender" and "EnimyGender" (1 or 2; missing reads as 0) and shown as two
// pairs of images. Element 0 of a pair marks choice 1; any other value shows element 1.
// Its showroom button (CloseSelectionContainer) loads the showroom scene "Kestrelmoor"; its
// close button (ClosePannel) only hides it, and a run it held goes on where it was (after the
// HUD's countdown). The buttons' bindings to the public operations are made by the scene
// builder.

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class GamePlayControler;

class PlayerSelectionControler : public platform::Component {
  public:
    static constexpr const char* kShowroomScene = "Kestrelmoor";

    platform::Ref<platform::SceneObject> selectionContainer;
    platform::Ref<GamePlayControler> gpc;
    std::array<platform::Ref<platform::SceneObject>, 2> playerImages;
    std::array<platform::Ref<platform::SceneObject>, 2> enimyImages;

    void UpdateSelection();
    void ShowSelectionContainer();
    void CloseSelectionContainer();
    void ClosePannel();
    void SelectionButton01();
    void SelectionButton02();
    void SelectionButton03();
    void SelectionButton04();

    void OnStart() override;

  private:
    std::string playerDataString = "PlayerGender";
    std::string enimyDatString = "EnimyGender";
};

}  // namespace game
