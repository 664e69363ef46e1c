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

// Creates both objects, moves them to the persistent scene at once (so that the first scene
// load does not take them away) and runs their first-frame set-up, as the start-up scene's first
// frame would: the sound player is the recorded instance with its Settings and the services are
// initialised before the first scene is created. That takes one frame of zero length, which is
// not counted: the frame count is 0 again afterwards, so scripts, replays and --frames count the
// same frames as in any run. Call before loading the first scene and before attaching input;
// does nothing when the objects already exist.
void BringUpProcessObjects(platform::Engine& engine);

}  // namespace scenes
