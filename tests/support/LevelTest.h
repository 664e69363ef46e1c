#pragma once
// The level scene loaded and stepped once, its bootstrap and its runner found. Contacts reach the
// runner the way its trigger hands them over, so a test can feed it balls and obstacles without
// steering it into them.

#include <gtest/gtest.h>

#include "gameplay/Ball.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/PlayerControler.h"
#include "support/GameplayFixture.h"

namespace testsupport {

class LevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        f.Load();
        f.Step();
        bootstrap = f.engine.FindObjectOfType<game::GamePlayControler>();
        runner = f.engine.FindObjectOfType<game::PlayerControler>();
        ASSERT_NE(bootstrap, nullptr);
        ASSERT_NE(runner, nullptr);
    }
    game::GameControler& State() { return *bootstrap->gameControler; }
    game::JuggleObjects& Ring() { return *runner->jo; }
    // A loose ball of `kind` meeting the runner.
    game::Ball* TouchBall(int kind) {
        platform::SceneObject& ballObject = f.engine.CreateObject("TestBall");
        ballObject.SetTag("BallObject");
        auto* ball = ballObject.AddComponent<game::Ball>();
        ball->ballType = kind;
        runner->HandleContact(ballObject);
        return ball;
    }
    // An object tagged `tag` ("Obstacle", "LevelComplete") meeting the runner.
    void Touch(const char* tag) {
        platform::SceneObject& object = f.engine.CreateObject(tag);
        object.SetTag(tag);
        runner->HandleContact(object);
    }

    GameplayFixture f;
    game::GamePlayControler* bootstrap = nullptr;
    game::PlayerControler* runner = nullptr;
};

}  // namespace testsupport
