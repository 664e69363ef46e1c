#include "ui/MenuHud.h"

#include "feedback/SoundControler.h"
#include "feedback/Vibration.h"
#include "platform/core/Engine.h"
#include "state/Constants.h"
#include "state/GameControler.h"
#include "state/StaticVariables.h"
#include "ui/ResumeCountdown.h"

// The HUD arrives from its own branch; until it is there every menu runs as in a scene
// without a HUD.
#if __has_include("ui/MainMenuControler.h")
#include "ui/MainMenuControler.h"
// Defined as 1 or 0 in either case, because the functions below test its value with #if.
#define JR_MENUS_HAVE_HUD 1
#else
#define JR_MENUS_HAVE_HUD 0
#endif

namespace game {

platform::Ref<MainMenuControler> MenuHud::Find(platform::Engine& engine) {
#if JR_MENUS_HAVE_HUD
    return engine.FindObjectOfType<MainMenuControler>();
#else
    (void)engine;
    return {};
#endif
}

void MenuHud::TouchFeedback(const platform::Ref<MainMenuControler>& hud) {
#if JR_MENUS_HAVE_HUD
    if (MainMenuControler* menu = hud.Get()) {
        menu->PlayTouchSound();
        // Returning here keeps the sound and haptic below from playing twice, since PlayTouchSound
        // already does both.
        return;
    }
#else
    (void)hud;
#endif
    if (SoundControler* sound = StaticVariables::soundControler.Get()) {
        sound->PlaySound(Constants::s_strTouchSound, 1.0f);
    }
    Vibration::TapSelectionVibrate();
}

// The HUD's own state is preferred; the registry's pointer is the fallback and may be null, so
// callers need to check the result.
std::shared_ptr<GameControler> MenuHud::GameState(const platform::Ref<MainMenuControler>& hud) {
#if JR_MENUS_HAVE_HUD
    if (MainMenuControler* menu = hud.Get(); menu && menu->gameControler) {
        return menu->gameControler;
    }
#else
    (void)hud;
#endif
    return StaticVariables::gameControler;
}

namespace {

ResumeCountdown* CountdownOf(const platform::Ref<MainMenuControler>& hud) {
#if JR_MENUS_HAVE_HUD
    if (MainMenuControler* menu = hud.Get()) {
        return menu->GetEngine().FindObjectOfType<ResumeCountdown>();
    }
#else
    (void)hud;
#endif
    return nullptr;
}

}  // namespace

void MenuHud::HoldRun(const platform::Ref<MainMenuControler>& hud) {
    if (ResumeCountdown* countdown = CountdownOf(hud)) {
        countdown->Hold();
    } else if (std::shared_ptr<GameControler> state = GameState(hud)) {
        state->SetPause(true);
    }
}

void MenuHud::ResumeRun(const platform::Ref<MainMenuControler>& hud) {
    if (ResumeCountdown* countdown = CountdownOf(hud)) {
        countdown->ResumeAfterMenu();
    } else if (std::shared_ptr<GameControler> state = GameState(hud)) {
        state->SetPause(false);
    }
}

// With no live HUD there is no balance text to animate, and the call has no effect.
void MenuHud::ShowBalance(const platform::Ref<MainMenuControler>& hud, int from, int to,
                          float waitTime) {
#if JR_MENUS_HAVE_HUD
    if (MainMenuControler* menu = hud.Get()) {
        menu->UpdateCoins(from, to, waitTime);
    }
#else
    (void)hud;
    (void)from;
    (void)to;
    (void)waitTime;
#endif
}

}  // namespace game
