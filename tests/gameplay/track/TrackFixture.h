#pragma once
// A small world for the track pieces: an engine stepped at 60 fps, a stage root, and shot or
// track balls to throw at the pieces.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/Ball.h"
#include "gameplay/GamePlayControler.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "state/StaticMethods.h"
#include "state/StaticVariables.h"

namespace track_test {

inline constexpr double kFrame = 1.0 / 60.0;

// Input the test sets frame by frame.
class ManualInput : public platform::InputSource {
  public:
    platform::InputFrame next;
    void Sample(long, int, int, platform::InputFrame& frame) override {
        frame = next;
        next = {};
    }
};

class TrackFixture : public ::testing::Test {
  protected:
    TrackFixture() : engine(platform::EngineConfig{.seed = 7}) {
        input = std::make_shared<ManualInput>();
        engine.GetInput().SetSource(input);
        stage = &engine.CreateObject("Stage").GetTransform();
        game::StaticMethods::SetStore(&store);
    }
    ~TrackFixture() override { game::StaticMethods::SetStore(nullptr); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(kFrame);
        }
    }

    // A ball object as the ring fires it (shoot true) or as it lies on the track.
    platform::SceneObject& MakeBall(int kind, platform::Vector3 at, bool shot = true) {
        platform::SceneObject& object = engine.CreateObject("Ball");
        object.SetTag("BallObject");
        object.GetTransform().SetPosition(at);
        auto* ball = object.AddComponent<game::Ball>();
        ball->ballType = kind;
        ball->shoot = shot;
        ball->speed = 0.0f;
        return object;
    }

    // The bootstrap, for pieces that read the game state.
    game::GamePlayControler& Bootstrap() {
        return *engine.CreateObject("Bootstrap").AddComponent<game::GamePlayControler>();
    }

    // Live root objects of the scene with this name (splashes land in the root).
    int CountRoots(const std::string& name) {
        const platform::Scene& scene = engine.Scenes().ActiveScene();
        int count = 0;
        for (int i = 0; i < scene.RootCount(); ++i) {
            const platform::SceneObject& root = scene.GetRoot(i);
            count += root.Name() == name && !root.PendingDestroy() ? 1 : 0;
        }
        return count;
    }

    // Children of `parent` with this name.
    static int CountChildren(const platform::Transform& parent, const std::string& name) {
        int count = 0;
        for (int i = 0; i < parent.ChildCount(); ++i) {
            count += parent.GetChild(i).Object().Name() == name ? 1 : 0;
        }
        return count;
    }

    platform::MemoryPreferenceStore store;
    platform::Engine engine;
    std::shared_ptr<ManualInput> input;
    platform::Transform* stage = nullptr;
};

}  // namespace track_test
