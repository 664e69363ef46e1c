#include <gtest/gtest.h>

#include <algorithm>

#include "Playground.h"
#include "gameplay/Splatter.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "prototype2d/BallCOntroller.h"
#include "prototype2d/PlayerController.h"
#include "prototype2d/Shooter.h"
#include "prototype2d/SplashOnTap.h"
#include "scenes/SceneRegistry.h"
#include "scenes/Splatter2DScene.h"

namespace {

using namespace playground;
using platform::Key;

// The registered playground, loaded headless, with a pointer and keys the test drives.
class Splatter2DSceneTest : public ::testing::Test {
  protected:
    // The input source is in place before the scene loads, so its first frame already reads
    // scripted input. A failed load ends the setup and the test body does not run.
    void SetUp() override {
        engine.GetInput().SetSource(input);
        scenes::RegisterGameScenes(engine.Scenes());
        ASSERT_TRUE(engine.Scenes().LoadSceneNow("Splatter2D"));
        Frame();
    }

    // Steps a frame and returns how many splats appeared in it.
    int Frame() {
        engine.Step(kFrame);
        // Splats that are gone are dropped before the search, so a new splat cannot be mistaken
        // for an old one at the same address. A splat created and destroyed within one step is not
        // counted, since the search runs after the step.
        seen.erase(std::remove_if(seen.begin(), seen.end(),
                                  [](const platform::Ref<game::Splatter>& s) { return !s; }),
                   seen.end());
        int fresh = 0;
        for (game::Splatter* splat : engine.FindObjectsOfType<game::Splatter>()) {
            if (std::none_of(
                    seen.begin(), seen.end(),
                    [splat](const platform::Ref<game::Splatter>& s) { return s.Get() == splat; })) {
                seen.emplace_back(splat);
                ++fresh;
            }
        }
        return fresh;
    }
    int Frames(int count) {
        int fresh = 0;
        for (int i = 0; i < count; ++i) {
            fresh += Frame();
        }
        return fresh;
    }
    Vector2 ScreenAt(Vector2 world) {
        return Vector2(platform::Camera::Main(engine)->WorldToScreenPoint(Vector3(world, 0.0f)));
    }
    // Takes one frame and returns the number of splats that appeared in it. A tap passes true for
    // both flags and leaves the pointer not held.
    int Pointer(bool down, bool up, Vector2 world) {
        input->position = ScreenAt(world);
        input->down = down;
        input->up = up;
        input->held = down && !up;
        return Frame();
    }

    // A finger on a button of the screen, held for `frames` frames and lifted; the splats made.
    int HoldButton(const char* name, int frames) {
        platform::SceneObject* button = FindNamed(name);
        EXPECT_NE(button, nullptr) << name;
        input->position = button->GetComponent<platform::ui::RectTransform>()->WorldRect().Center();
        input->down = true;
        input->up = false;
        input->held = true;
        int fresh = Frame();
        input->down = false;
        fresh += Frames(frames);
        input->held = false;
        input->up = true;
        fresh += Frame();
        input->up = false;
        return fresh;
    }
    platform::SceneObject* FindNamed(const std::string& name) {
        for (platform::ui::RectTransform* rect :
             engine.FindObjectsOfType<platform::ui::RectTransform>()) {
            if (rect->Owner().Name() == name) {
                return &rect->Owner();
            }
        }
        return nullptr;
    }

    platform::Engine engine{platform::EngineConfig{11, 540, 960}};
    std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
    // Declared last and so destroyed first: the references go while the engine still exists.
    std::vector<platform::Ref<game::Splatter>> seen;
};

TEST_F(Splatter2DSceneTest, HoldsEveryPartOfThePlayground) {
    platform::Camera* camera = platform::Camera::Main(engine);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    ASSERT_NE(engine.FindObjectOfType<game::PlayerController>(), nullptr);
    ASSERT_NE(engine.FindObjectOfType<game::SplashOnTap>(), nullptr);
    ASSERT_NE(engine.FindObjectOfType<game::BallCOntroller>(), nullptr);
    game::Shooter* shooter = engine.FindObjectOfType<game::Shooter>();
    ASSERT_NE(shooter, nullptr);
    // At the origin, where aiming along the pointer's world point is aiming at the pointer.
    EXPECT_EQ(shooter->GetTransform().Position(), Vector3(0, 0, 0));
    EXPECT_NE(shooter->AimLine(), nullptr);

    const auto coloured = engine.FindAllWithTag("Colors");
    // The shapes need the splattable layer for shots and taps to find them, and a sprite renderer
    // to have a colour.
    ASSERT_GE(coloured.size(), 3u);
    for (platform::SceneObject* o : coloured) {
        EXPECT_EQ(o->Layer(), scenes::kSplattableLayer) << o->Name();
        EXPECT_NE(o->GetComponent<platform::SpriteRenderer>(), nullptr) << o->Name();
    }
    EXPECT_FALSE(engine.FindAllWithTag("Surface").empty());
    // Nothing of the runner's state is made here.
    EXPECT_TRUE(engine.FindObjectsOfType<game::Splatter>().empty());
}

TEST_F(Splatter2DSceneTest, RunningRightPaintsTheFloorAndRunningLeftDoesNot) {
    Frames(30);  // land on the floor
    // Standing on the floor must add nothing, so the splats counted next come from the run.
    EXPECT_EQ(Frames(1), 0);
    input->keysDown.push_back(Key::Right);
    const int right = Frames(40);
    EXPECT_GE(right, 3);
    // Right is released and Left pressed in the same frame. The character then runs back over
    // floor it has just painted, and no new splat may appear.
    input->keysUp.push_back(Key::Right);
    input->keysDown.push_back(Key::Left);
    EXPECT_EQ(Frames(40), 0);
}

TEST_F(Splatter2DSceneTest, ATapOnAColouredShapeIsShotAndSplashed) {
    platform::SceneObject* target = engine.FindAllWithTag("Colors").front();
    const Vector2 at(target->GetTransform().Position());
    // One splat comes from the shooter's ray and one from the tap splasher, both within the frame
    // of the tap.
    EXPECT_EQ(Pointer(true, true, at), 2);
}

TEST_F(Splatter2DSceneTest, DraggingAwayFromTheBallFlingsItTheOtherWay) {
    game::BallCOntroller* ball = engine.FindObjectOfType<game::BallCOntroller>();
    const Vector2 start(ball->GetTransform().Position());
    Pointer(true, false, start);
    Pointer(false, false, start + Vector2(-1.0f, -0.5f));
    // The release point decides the launch: a pull of (-2, -1) at speed 2 gives (4, 2). The
    // tolerance of 0.05 leaves room for the slow-down of 0.01 in the release frame.
    Pointer(false, true, start + Vector2(-2.0f, -1.0f));
    const Vector2 velocity = ball->mybody->Velocity();
    EXPECT_NEAR(velocity.x, 4.0f, 0.05f);
    EXPECT_NEAR(velocity.y, 2.0f, 0.05f);
    Frames(10);
    // Ten frames at nearly 4 units a second carry the ball a little over 0.6 units, so 0.4 leaves
    // a margin.
    EXPECT_GT(ball->GetTransform().Position().x, start.x + 0.4f);
}

// On a phone there are no keys: the screen's buttons run and jump, and the hint says so. A
// press on them is theirs: it shoots, splashes and flings nothing.
TEST_F(Splatter2DSceneTest, ThePhonesButtonsRunAndJumpAndAreNoTapOnThePlayground) {
    platform::SceneObject* hint = FindNamed("Hint");
    ASSERT_NE(hint, nullptr);
    const std::string words = hint->GetComponent<platform::ui::Text>()->text;
    EXPECT_NE(words.find("Hold < or > to run, JUMP to jump"), std::string::npos) << words;

    Frames(30);  // land on the floor
    game::PlayerController* runner = engine.FindObjectOfType<game::PlayerController>();
    game::BallCOntroller* ball = engine.FindObjectOfType<game::BallCOntroller>();
    const float startX = runner->GetTransform().Position().x;
    const Vector2 ballAt(ball->GetTransform().Position());
    EXPECT_GE(HoldButton("RunRight", 40), 3) << "running right paints the floor, no other splat";
    const float rightX = runner->GetTransform().Position().x;
    EXPECT_GT(rightX, startX + 2.0f);
    EXPECT_EQ(HoldButton("RunLeft", 20), 0);
    EXPECT_LT(runner->GetTransform().Position().x, rightX - 1.0f);

    Frames(30);
    const float floorY = runner->GetTransform().Position().y;
    EXPECT_EQ(HoldButton("Jump", 2), 0);
    Frames(3);
    EXPECT_GT(runner->GetTransform().Position().y, floorY + 0.5f) << "the jump button jumps";
    EXPECT_EQ(Vector2(ball->GetTransform().Position()), ballAt) << "no release flung the ball";
    EXPECT_EQ(ball->mybody->Velocity(), Vector2(0, 0));
}

}  // namespace
