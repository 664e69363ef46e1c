#include "scenes/ProcessObjects.h"

#include "analytics/LoadObjects.h"
#include "feedback/GameSounds.h"
#include "platform/core/Engine.h"

namespace scenes {

ProcessObjects CreateProcessObjects(platform::Scene& scene) {
    ProcessObjects objects;
    objects.soundPlayer = &scene.CreateObject("SoundControler");
    game::AddGameSoundPlayer(*objects.soundPlayer);
    objects.services = &scene.CreateObject("LoadObjects");
    objects.services->AddComponent<game::LoadObjects>();
    return objects;
}

void BringUpProcessObjects(platform::Engine& engine) {
    platform::Scene& persistent = engine.Scenes().PersistentScene();
    for (int i = 0; i < persistent.RootCount(); ++i) {
        if (persistent.GetRoot(i).GetComponent<game::SoundControler>()) {
            return;
        }
    }
    ProcessObjects objects = CreateProcessObjects(engine.Scenes().ActiveScene());
    engine.DontDestroyOnLoad(*objects.soundPlayer);
    engine.DontDestroyOnLoad(*objects.services);
    // The gameplay bootstrap takes the sound player and its settings into the registry when it
    // is created, so their first frame has to have run by then.
    engine.Step(0.0);
    engine.GetTime().frameCount = 0;
}

}  // namespace scenes
