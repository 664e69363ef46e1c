
#include "gameplay/PlayerControler.h"

#include "feedback/SoundControler.h"
#include "feedback/Vibration.h"
#include "gameplay/AnimatorParameters.h"
#include "gameplay/Ball.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/HudCoins.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/Player.h"
#include "platform/anim/Animator.h"
#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Joystick.h"
#include "state/Constants.h"
#include "state/StaticVariables.h"

namespace game {

namespace {

// With stopFirst a sound that is still playing is stopped and begun again. Without a sound
// controller the call does nothing.
void Play(const char* name, bool stopFirst) {
    if (SoundControler* sound = StaticVariables::soundControler.Get()) {
        if (stopFirst) {
            sound->StopSound(name);
        }
        sound->PlaySound(name, 1.0f);
    }
}

// Game time is kept in single precision: twelve frames of 1/60 s add up to a hair over 0.2 s.
// Times this close count as equal, so a press of exactly clickOffset is still a tap and a held
// shot waits for strictly more than shootInterval.
constexpr float kTimeTolerance = 1e-4f;

platform::Color MaterialColor(platform::SceneObject& ballObject, Ball& ball) {
    if (platform::MeshRenderer* renderer = ball.mr.Get()) {
        return renderer->material()->color;
    }
    (void)ballObject;
    return Ball::ColorForType(ball.ballType);
}

}  // namespace

PlayerControler::PlayerControler() = default;
// Defined here because the header only forward declares the types held by unique_ptr, and
// destroying them needs the full types.
PlayerControler::~PlayerControler() = default;

void PlayerControler::OnStart() {
    gpc = GetEngine().FindObjectOfType<GamePlayControler>();
    mmc = FindHud(GetEngine());
    // Must exist before Player, which keeps a reference to it and writes three parameters in its
    // constructor.
    animatorParameters_ = std::make_unique<AnimatorParameters>(animator);
    player = std::make_unique<Player>(*animatorParameters_);
    lastTime = static_cast<float>(GetTime().time);
    if (platform::SkinnedMeshRenderer* body = smr.Get()) {
        // Kept so that Blink can put the normal look back.
        curMaterial = body->material();
    }
}

void PlayerControler::OnUpdate() {
    GamePlayControler* bootstrap = gpc.Get();
    if (!bootstrap || !bootstrap->gameControler) {
        return;
    }
    GameControler& state = *bootstrap->gameControler;
    if (!state.GameStarted() || destroyed) {
        return;
    }
    if (runRecord.startTime < 0.0f) {
        runRecord.startTime = static_cast<float>(GetTime().time);
    }
    MovementStep();
    JuggleObjects* ring = jo.Get();
    if (levelCoomplete && (!ring || ring->GetTransform().ChildCount() == 0)) {
        EndRecord(RunRecord::kEndedAtFinish);
        WriteHudCoins();
        state.SetLevelComplete(true);
        player->SetRunFarward(false);
    }
}

void PlayerControler::MovementStep() {
    const platform::Time& time = GetTime();
    platform::Input& input = GetInput();
    const float now = static_cast<float>(time.time);
    platform::ui::Joystick* stick = joystick.Get();
    const float h = stick ? stick->Horizontal() : 0.0f;

    if (input.GetMouseButtonDown(0)) {
        // A second press without a release between them keeps the first start time, so it cannot
        // turn a long hold into a tap.
        if (!buttonPressed) {
            cliickStart = now;
        }
        if (platform::SceneObject* text = instructionText.Get()) {
            text->SetActive(false);
        }
        buttonPressed = true;
    }
    platform::Transform& transform = GetTransform();
    if (input.GetMouseButtonUp(0)) {
        // The next drag steers around the place where this one ended.
        initXPos = transform.Position().x;
        // A press at 1.0 s released at 1.2 s fires; released at 1.3 s it does not. A release whose
        // press was never seen here does not fire either.
        if (buttonPressed && (now - cliickStart) <= clickOffset + kTimeTolerance) {
            FireStep();
        }
        if (levelCoomplete) {
            if (platform::SceneObject* text = instructionText.Get()) {
                text->SetActive(true);
            }
        }
        buttonPressed = false;
    } else if (buttonPressed) {
        // The stick picks a target up to 4 units either side of initXPos, and x closes part of the
        // gap each frame. At speed 10 and 1/60 s that part is 1/6, so from 0 towards 4 the first
        // step reaches about 0.67. The clamp keeps the result on the track.
        x = platform::math::Clamp(
            platform::math::Lerp(x, initXPos + 4.0f * h, speed * time.deltaTime), minXPos, maxXPos);
        platform::Vector3 p = transform.Position();
        transform.SetPosition({x, p.y, p.z});
        // Taps leave lastTime alone, so only held shots are spaced by it.
        if (levelCoomplete && (now - lastTime) > shootInterval + kTimeTolerance) {
            FireStep();
            lastTime = now;
        }
    }
    // Forward motion goes on with or without a press.
    transform.Translate({0.0f, 0.0f, speed * time.smoothDeltaTime});
    player->SetRunFarward(true);
}

void PlayerControler::FireStep() {
    if (JuggleObjects* ring = jo.Get()) {
        ring->Shoot(ballType, 1);
    }
    player->SetShoot(true);
    Play(Constants::s_strJumpSound, true);
}

void PlayerControler::WriteHudCoins() {
    // The HUD may not have been found at start, so it is looked up again before the coins are
    // written.
    if (!mmc.Get()) {
        mmc = FindHud(GetEngine());
    }
    WriteHudCoinCount(mmc, coinCount);
}

void PlayerControler::EndRecord(const std::string& endedBy) {
    if (runRecord.endedBy.empty()) {
        runRecord.endedBy = endedBy;
        runRecord.endPosition = GetTransform().Position();
    }
}

void PlayerControler::OnTriggerEnter(platform::Collider& other) {
    HandleContact(other.Owner());
}

void PlayerControler::HandleContact(platform::SceneObject& other) {
    platform::Engine& engine = GetEngine();
    JuggleObjects* ring = jo.Get();
    GamePlayControler* bootstrap = gpc.Get();
    GameControler* state = bootstrap ? bootstrap->gameControler.get() : nullptr;

    if (other.CompareTag("BallObject")) {
        if (Ball* b = other.GetComponent<Ball>()) {
            if (ballType == noBallType) {
                ballType = b->ballType;
            }
            platform::Color color = MaterialColor(other, *b);
            if (ballType == b->ballType) {
                if (!b->shoot && !b->ballCatched) {
                    engine.Destroy(&other);
                    if (ring) {
                        ring->AddObjects(color, 1);
                    }
                    b->ballCatched = true;
                }
                ++coinCount;
                Play(Constants::s_strGetBonus, true);
                Vibration::TapMediumImpact();
            } else {
                if (ring) {
                    ring->DestroyAllBalls();
                }
                engine.Destroy(&other);
                ballType = noBallType;
            }
            if (sparkle) {
                platform::SceneObject* effect = engine.Instantiate(
                    sparkle, other.GetTransform().Position(), platform::Quaternion(1, 0, 0, 0));
                if (effect) {
                    effect->GetTransform().SetParent(&GetTransform(), true);
                    if (effect->GetTransform().ChildCount() > 0) {
                        if (auto* particles = effect->GetTransform()
                                                  .GetChild(0)
                                                  .Object()
                                                  .GetComponent<platform::ParticleSystem>()) {
                            particles->startColor = color;
                        }
                    }
                }
            }
            if (!blink) {
                StartRoutine(Blink());
            }
        }
    }

    if (other.CompareTag("Obstacle")) {
        if (!destroyed) {
            EndRecord(HazardKind(other));
        }
        if (player) {
            player->SetHit(true);
            player->SetRootMotion(true);
        }
        destroyed = true;
        if (ring) {
            ring->DestroyAllBalls();
        }
        if (state) {
            if (levelCoomplete) {
                state->SetLevelComplete(true);
            } else {
                state->SetGameOver(true);
            }
        }
        Play(Constants::s_strHit, false);
        Vibration::TapRigidImpact();
        WriteHudCoins();
    }

    if (other.CompareTag("LevelComplete")) {
        if (state) {
            state->SetPreLevelComplete(true);
        }
        const float z = other.GetTransform().Position().z;
        if (winBlast) {
            const float sides[4] = {-5.0f, -5.0f, 5.0f, 5.0f};
            for (float side : sides) {
                platform::SceneObject* blast = engine.Instantiate(winBlast, {side, 0.0f, z + 5.0f},
                                                                  platform::Quaternion(1, 0, 0, 0));
                JR_ASSERT(blast != nullptr, "win blast template");
            }
        }
        if (runRecord.finishTime < 0.0f) {
            runRecord.finishTime = static_cast<float>(GetTime().time);
            runRecord.ringAtFinish = ring ? ring->GetTransform().ChildCount() : 0;
        }
        levelCoomplete = true;
        speed = 10.0f;
        if (!buttonPressed) {
            if (platform::SceneObject* text = instructionText.Get()) {
                text->SetActive(true);
            }
        }
    }
}

platform::Routine PlayerControler::Blink() {
    blink = true;
    if (platform::SkinnedMeshRenderer* body = smr.Get()) {
        body->SetSharedMaterial(glowMaterial);
    }
    co_await platform::WaitForSeconds{0.05f};
    // The body is fetched again because it may have gone during the wait.
    if (platform::SkinnedMeshRenderer* body = smr.Get()) {
        body->SetSharedMaterial(curMaterial);
    }
    blink = false;
}

}  // namespace game
