#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/PlayerHands.h"
#include "gameplay/Ball.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/JuggleObjects.h"
#include "gameplay/Obstacle.h"
#include "gameplay/PlayerControler.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/RestartGame.h"

namespace scenes {

namespace {

// Plays a level as a thumb would: a tap to start, then a long press whose drag steers the
// runner towards the next row of its colour and around obstacles and balls of other colours.
// Where no lane is clear it lines up with a block its ring can break and taps a ball at it for
// each hit still needed. Holding through the finish fires the ring at the multiplier blocks.
// It reads the scene to decide but acts only through the pointer. With a player model, its
// plans pass through a human's hands (PlayerHands) on their way to the pointer.
class RunnerBot : public platform::InputSource {
  public:
    RunnerBot(platform::Engine& engine, const PlayerModel* model) : engine_(engine) {
        if (model != nullptr && !model->Perfect()) {
            hands_.emplace(*model, engine.GetRandom().Seed());
        }
    }

    void Sample(long frameNumber, int width, int height, platform::InputFrame& frame) override {
        const platform::Vector2 anchor{width * 0.5f, height * 0.3f};
        frame.pointerPresent = true;
        frame.pointerPosition = anchor;
        auto* bootstrap = engine_.FindObjectOfType<game::GamePlayControler>();
        auto* runner = engine_.FindObjectOfType<game::PlayerControler>();
        if (!bootstrap || !runner || !bootstrap->gameControler) {
            held_ = false;
            tapStep_ = 0;
            startTapFrame_ = 0;
            resultTapFrame_ = 0;
            return;
        }
        if (level_.Get() != bootstrap) {
            // A new scene load: a new level to start.
            level_ = bootstrap;
            held_ = false;
            tapStep_ = 0;
            startTapFrame_ = 0;
            resultTapFrame_ = 0;
            if (hands_) {
                hands_->NewAttempt(runner->GetTransform().Position().x);
            }
        }
        const game::GameControler& state = *bootstrap->gameControler;
        if (state.GameOver() || state.LevelComplete()) {
            PressResultButton(frameNumber, frame);
            return;
        }
        if (!state.GameStart()) {
            // Tap to start, a few frames after the scene has settled.
            if (startTapFrame_ == 0) {
                startTapFrame_ = frameNumber + 20;
            }
            if (frameNumber == startTapFrame_) {
                frame.pointerDown = true;
            } else if (frameNumber == startTapFrame_ + 2) {
                frame.pointerUp = true;
            }
            return;
        }
        const Plan plan = hands_ ? hands_->Act(MakePlan(*runner)) : MakePlan(*runner);
        const float h =
            platform::math::Clamp((plan.x - runner->initXPos) / kStickReach, -1.0f, 1.0f);
        const platform::Vector2 steer = anchor + platform::Vector2(h * StickRadiusPixels(), 0.0f);
        if (plan.fire || tapStep_ != 0) {
            Fire(frame, anchor);
            return;
        }
        if (!held_) {
            frame.pointerDown = true;
            held_ = true;
            frame.pointerHeld = true;
            return;
        }
        // One drag reaches kStickReach either side of where the last one ended; at the end of
        // its reach, lift the finger so the next drag starts from here, as a thumb does.
        const float x = runner->GetTransform().Position().x;
        if (std::fabs(plan.x - runner->initXPos) > kStickReach &&
            std::fabs(x - (runner->initXPos + kStickReach * h)) < 0.3f) {
            frame.pointerUp = true;
            held_ = false;
            return;
        }
        frame.pointerHeld = true;
        frame.pointerPosition = steer;
    }

  private:
    // After the run: let go, and once a result panel is up, tap its button after a short look.
    void PressResultButton(long frameNumber, platform::InputFrame& frame) {
        if (held_ || tapStep_ != 0) {
            frame.pointerUp = true;
            held_ = false;
            tapStep_ = 0;
            return;
        }
        auto* button = engine_.FindObjectOfType<game::RestartGame>();
        auto* rect = button ? button->GetComponent<platform::ui::RectTransform>() : nullptr;
        if (!rect || !button->Started()) {
            resultTapFrame_ = 0;
            return;
        }
        if (resultTapFrame_ == 0) {
            resultTapFrame_ = frameNumber + 30;
        }
        frame.pointerPosition = rect->WorldRect().Center();
        if (frameNumber == resultTapFrame_) {
            frame.pointerDown = true;
        } else if (frameNumber == resultTapFrame_ + 2) {
            frame.pointerUp = true;
        }
    }

    // One tap fires one ring ball: let go of the steering press, press, release two frames
    // later (well inside the tap time), then the steering press begins again.
    void Fire(platform::InputFrame& frame, platform::Vector2 anchor) {
        frame.pointerPosition = anchor;
        if (held_) {
            frame.pointerUp = true;
            held_ = false;
            tapStep_ = 1;
            return;
        }
        if (tapStep_ <= 1) {
            frame.pointerDown = true;
            frame.pointerHeld = true;
            tapStep_ = 2;
            missedHoldFrames_ = hands_ && hands_->MissesTap() ? kMissedTapFrames : 0;
            return;
        }
        if (missedHoldFrames_ > 0) {
            // A missed tap: the finger stays down past the tap time, and nothing is fired.
            --missedHoldFrames_;
            frame.pointerHeld = true;
            return;
        }
        frame.pointerUp = true;
        tapStep_ = 0;
    }

    float StickRadiusPixels() const {
        float scale = 1.0f;
        if (auto* canvas = engine_.FindObjectOfType<platform::ui::Canvas>()) {
            scale = canvas->ScaleFactor();
        }
        // The stick's background is 260 canvas units across; stay a little inside it.
        return 125.0f * scale;
    }

    // Lanes the runner's body (1 unit wide) can take on the 16-unit track.
    static constexpr float kLaneLimit = 7.0f;
    // How far one drag moves the runner from where the previous drag left it.
    static constexpr float kStickReach = 4.0f;
    static constexpr float kBlockPenalty = 1000.0f;
    static constexpr float kWrongBallPenalty = 100.0f;
    static constexpr float kBodyHalfWidth = 0.5f;
    static constexpr float kLookAhead = 16.0f;
    // How far the runner travels while it moves over by a few lanes.
    static constexpr float kSideStepDistance = 4.0f;
    // Shots start 3 units ahead of the runner; closer than this a shot starts inside the block.
    static constexpr float kNearestShot = 4.0f;
    // A press this long (0.27 s) is past the runner's tap time (0.2 s).
    static constexpr int kMissedTapFrames = 16;

    struct Hazard {
        float x;
        float halfWidth;
        game::Obstacle* breakable;  // an obstacle the ring's balls can break, else null
        float nearZ;
        int hitsStillNeeded;
        // Touching a block loses the run, a ball of another kind only the ring.
        float penalty = kBlockPenalty;
    };
    using Plan = BotPlan;

    int ShotsOnTheWay(const Hazard& hazard) const {
        int shots = 0;
        for (game::Ball* ball : engine_.FindObjectsOfType<game::Ball>()) {
            const platform::Vector3 p = ball->GetTransform().Position();
            if (ball->shoot && p.z < hazard.nearZ && std::fabs(p.x - hazard.x) < hazard.halfWidth) {
                ++shots;
            }
        }
        return shots;
    }

    std::vector<Hazard> ObstaclesAhead(const game::PlayerControler& runner,
                                       const platform::Vector3& me, int ringBalls) const {
        std::vector<Hazard> hazards;
        for (platform::SceneObject* object : engine_.FindAllWithTag("Obstacle")) {
            const platform::Vector3 p = object->GetTransform().Position();
            float halfWidth = 1.5f;
            float halfDepth = 1.0f;
            float centreZ = p.z;
            if (auto* box = object->GetComponent<platform::BoxCollider>()) {
                const platform::Vector3 scale = object->GetTransform().LossyScale();
                halfWidth = 0.5f * box->size.x * scale.x;
                halfDepth = 0.5f * box->size.z * scale.z;
                centreZ += box->center.z * scale.z;
            }
            if (centreZ + halfDepth < me.z - 0.6f || centreZ - halfDepth > me.z + kLookAhead) {
                continue;
            }
            Hazard hazard{p.x, halfWidth, nullptr, centreZ - halfDepth, 0};
            auto* obstacle = object->GetComponent<game::Obstacle>();
            if (obstacle && !obstacle->staticObstacle &&
                runner.ballType != game::PlayerControler::noBallType &&
                obstacle->Counts(runner.ballType)) {
                hazard.hitsStillNeeded = obstacle->hitStrength - ShotsOnTheWay(hazard);
                if (obstacle->hitStrength <= ringBalls) {
                    hazard.breakable = obstacle;
                }
            }
            hazards.push_back(hazard);
        }
        return hazards;
    }

    // Where to steer, and whether to fire now: towards the nearest ball of the ring's kind, on a
    // lane clear of obstacles and of balls of other kinds; where no lane is clear, through an
    // obstacle the ring can break, firing at it while lined up.
    Plan MakePlan(game::PlayerControler& runner) {
        const platform::Vector3 me = runner.GetTransform().Position();
        if (runner.levelCoomplete) {
            return {0.0f, false};
        }
        const int ringBalls = runner.jo ? runner.jo->GetTransform().ChildCount() : 0;
        std::vector<Hazard> hazards = ObstaclesAhead(runner, me, ringBalls);
        float wantX = me.x;
        float bestZ = 1e9f;
        for (game::Ball* ball : engine_.FindObjectsOfType<game::Ball>()) {
            if (ball->shoot || ball->ballCatched) {
                continue;
            }
            const platform::Vector3 p = ball->GetTransform().Position();
            if (p.z < me.z + 0.8f || p.z > me.z + 30.0f) {
                continue;
            }
            const bool mine = runner.ballType == game::PlayerControler::noBallType ||
                              ball->ballType == runner.ballType;
            if (!mine) {
                if (p.z < me.z + 10.0f) {
                    hazards.push_back({p.x, 0.4f, nullptr, p.z, 0, kWrongBallPenalty});
                }
                continue;
            }
            if (p.z < bestZ) {
                bestZ = p.z;
                wantX = p.x;
            }
        }
        float bestX = wantX;
        float bestCost = 1e9f;
        const Hazard* through = nullptr;
        for (float x = -kLaneLimit; x <= kLaneLimit + 1e-3f; x += 0.1f) {
            float cost = std::fabs(x - wantX) + 0.2f * std::fabs(x - me.x);
            const Hazard* breaking = nullptr;
            for (const Hazard& hazard : hazards) {
                const float clearance = hazard.halfWidth + kBodyHalfWidth + 0.5f;
                const float touch = hazard.halfWidth + kBodyHalfWidth + 0.1f;
                // A block close ahead also closes every lane whose way over leads through it.
                const bool onTheWay = hazard.nearZ - me.z < kSideStepDistance &&
                                      std::min(x, me.x) < hazard.x + touch &&
                                      std::max(x, me.x) > hazard.x - touch;
                if (onTheWay && !hazard.breakable) {
                    cost += hazard.penalty;
                    continue;
                }
                if (std::fabs(x - hazard.x) >= clearance) {
                    continue;
                }
                if (hazard.breakable && std::fabs(x - hazard.x) < hazard.halfWidth - 0.3f) {
                    // Lined up with a block the ring can break: costly, but not closed.
                    cost += 40.0f;
                    breaking = &hazard;
                } else {
                    cost += hazard.penalty;
                }
            }
            if (cost < bestCost) {
                bestCost = cost;
                bestX = x;
                through = breaking;
            }
        }
        const bool fire = through && through->hitsStillNeeded > 0 &&
                          std::fabs(me.x - through->x) < through->halfWidth - 0.25f &&
                          through->nearZ - me.z > kNearestShot;
        return {bestX, fire};
    }

    platform::Engine& engine_;
    platform::Ref<game::GamePlayControler> level_;
    long startTapFrame_ = 0;
    long resultTapFrame_ = 0;
    bool held_ = false;
    int tapStep_ = 0;
    int missedHoldFrames_ = 0;
    std::optional<PlayerHands> hands_;
};

}  // namespace

std::shared_ptr<platform::InputSource> MakeAutoplay(platform::Engine& engine,
                                                    const PlayerModel* model) {
    return std::make_shared<RunnerBot>(engine, model);
}

}  // namespace scenes
