#include "ui/CartContainer.h"

#include "state/GameControler.h"
#include "ui/MenuHud.h"

namespace game {

namespace {

// The chosen tab's button is drawn opaque, the other one faded.
constexpr float kActiveTabAlpha = 1.0f;
constexpr float kInactiveTabAlpha = 0.55f;

void SetShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

platform::ui::Image* ImageOf(const platform::Ref<platform::ui::Button>& button) {
    platform::ui::Button* b = button.Get();
    // ChangeAlpha accepts the null returned for an unset button.
    return b ? b->Owner().GetComponent<platform::ui::Image>() : nullptr;
}

}  // namespace

void CartContainer::OnStart() {
    // A reference assigned beforehand is kept; the lookup only fills an empty one.
    if (!menuControler) {
        menuControler = MenuHud::Find(GetEngine());
    }
    if (platform::ui::Button* button = closeButton.Get()) {
        button->AddListener(*this, &CartContainer::ClosePannel);
    }
    if (platform::ui::Button* button = objectTabButton.Get()) {
        button->AddListener(*this, &CartContainer::ObjectTab);
    }
    if (platform::ui::Button* button = ballTabButton.Get()) {
        button->AddListener(*this, &CartContainer::BallTab);
    }
    // Puts the contents and the button alphas into a matching state before the first tab click.
    ShowTab(true);
}

void CartContainer::ClosePannel() {
    Owner().SetActive(false);
    // Opening hid the start-up group; it comes back only while the run has not begun.
    std::shared_ptr<GameControler> state = MenuHud::GameState(menuControler);
    MenuHud::ResumeRun(menuControler);
    if (!state || !state->GameStart()) {
        SetShown(startupContainer, true);
    }
    MenuHud::TouchFeedback(menuControler);
}

void CartContainer::ObjectTab() {
    ShowTab(true);
    MenuHud::TouchFeedback(menuControler);
}

void CartContainer::BallTab() {
    ShowTab(false);
    MenuHud::TouchFeedback(menuControler);
}

void CartContainer::ShowTab(bool objects) {
    SetShown(objectContainer, objects);
    SetShown(ballContainer, !objects);
    ChangeAlpha(ImageOf(objectTabButton), objects ? kActiveTabAlpha : kInactiveTabAlpha);
    ChangeAlpha(ImageOf(ballTabButton), objects ? kInactiveTabAlpha : kActiveTabAlpha);
}

void CartContainer::ChangeAlpha(platform::ui::Image* img, float alpha) {
    if (img) {
        img->color.a = alpha;
    }
}

}  // namespace game
