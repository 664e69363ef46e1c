/*
 * Connects a settings button to the stored colour-blind setting. OnStart registers Toggle as the
 * click listener and shows the current state; Toggle stores the flipped value first, because
 * ShowState reads it back from Assists rather than keeping a copy here.
 */
#include "ui/ColourBlindToggle.h"

#include "gameplay/KindMark.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "state/Assists.h"
#include "ui/MenuHud.h"

namespace game {

void ColourBlindToggle::OnStart() {
    menuControler = MenuHud::Find(GetEngine());
    if (auto* button = Owner().GetComponent<platform::ui::Button>()) {
        button->AddListener(*this, &ColourBlindToggle::Toggle);
    }
    ShowState();
}

void ColourBlindToggle::Toggle() {
    Assists::SetColourBlind(!Assists::ColourBlind());
    ShowState();
    KindMark::RefreshAll(GetEngine());
    MenuHud::TouchFeedback(menuControler);
}

void ColourBlindToggle::ShowState() {
    platform::Transform& transform = GetTransform();
    // A button without a second child has no state image, and the switch still works.
    if (transform.ChildCount() > 1) {
        transform.GetChild(1).Object().SetActive(Assists::ColourBlind());
    }
}

}  // namespace game
