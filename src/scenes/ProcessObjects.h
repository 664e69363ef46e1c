#pragma once
// The objects that live for the whole process: the sound player (with its audio sources and the
// game's Settings) and the services' initialiser LoadObjects. The start-up scene holds them; a
// run that opens straight in another scene (--scene) brings them up first with
// BringUpProcessObjects, so sound, settings and the services work there too.

namespace platform {
class Engine;
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

struct ProcessObjects {
    platform::SceneObject* soundPlayer = nullptr;
    platform::SceneObject* services = nullptr;
};

// Creates both objects in `scene`; each keeps itself across scene loads from its first frame.
ProcessObjects CreateProcessObjects(platform::Scene& scene);

// Creates both objects and moves them to the persistent scene at once, so that the first scene
// load does not take them away. Call before loading the first scene; does nothing when they
// already exist.
void BringUpProcessObjects(platform::Engine& engine);

}  // namespace scenes
