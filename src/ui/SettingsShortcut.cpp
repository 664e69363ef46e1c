/*
 * Polls the Escape key each frame and routes a press through the same methods the on-screen
 * buttons call, so pausing and feedback stay identical.
 */
#include "ui/SettingsShortcut.h"

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "ui/SettingsButton.h"
#include "ui/SettingsContainer.h"

namespace game {

void SettingsShortcut::OnUpdate() {
    if (!GetInput().GetKeyDown(platform::Key::Escape)) {
        return;
    }
    // Checked before the panel, so a blocker also keeps Escape from closing it.
    for (const platform::Ref<platform::SceneObject>& blocker : blockers) {
        if (blocker && blocker->ActiveInHierarchy()) {
            return;
        }
    }
    SettingsContainer* open = panel.Get();
    if (open && open->Owner().ActiveInHierarchy()) {
        open->ClosePannel();
    } else if (SettingsButton* button = opener.Get()) {
        button->OpenPannel();
    }
}

}  // namespace game
