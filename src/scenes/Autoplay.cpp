#include "scenes/Autoplay.h"

#include <cmath>
#include <vector>

#include "gameplay/Ball.h"
#include "gameplay/GamePlayControler.h"
#include "gameplay/PlayerControler.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/RestartGame.h"

namespace scenes {

namespace {

// Plays a level as a thumb would: a tap to start, then one long press whose drag steers the
// runner towards the next row of its colour and around obstacles and balls of other colours.
// Holding through the finish fires the ring at the multiplier blocks. It reads the scene to
// decide but acts only through the pointer.
class RunnerBot : public platform::InputSource {
  public:
    explicit RunnerBot(platform::Engine& engine) : engine_(engine) {}

    void Sample(long frameNumber, int width, int height, platform::InputFrame& frame) override {
        const platform::Vector2 anchor{width * 0.5f, height * 0.3f};
        frame.pointerPresent = true;
        frame.pointerPosition = anchor;
        auto* bootstrap = engine_.FindObjectOfType<game::GamePlayControler>();
        auto* runner = engine_.FindObjectOfType<game::PlayerControler>();
        if (!bootstrap || !runner || !bootstrap->gameControler) {
            held_ = false;
            startTapFrame_ = 0;
            resultTapFrame_ = 0;
            return;
        }
        if (level_.Get() != bootstrap) {
            // A new scene load: a new level to start.
            level_ = bootstrap;
            held_ = false;
            startTapFrame_ = 0;
            resultTapFrame_ = 0;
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
        if (!held_) {
            frame.pointerDown = true;
            held_ = true;
            frame.pointerHeld = true;
            return;
        }
        frame.pointerHeld = true;
        const float targetX = ChooseX(*runner);
        const float h = platform::math::Clamp((targetX - runner->initXPos) / 4.0f, -1.0f, 1.0f);
        frame.pointerPosition = anchor + platform::Vector2(h * StickRadiusPixels(), 0.0f);
    }

  private:
    // After the run: let go, and once a result panel is up, tap its button after a short look.
    void PressResultButton(long frameNumber, platform::InputFrame& frame) {
        if (held_) {
            frame.pointerUp = true;
            held_ = false;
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

    struct Hazard {
        float x;
        float halfWidth;
    };

    float StickRadiusPixels() const {
        float scale = 1.0f;
        if (auto* canvas = engine_.FindObjectOfType<platform::ui::Canvas>()) {
            scale = canvas->ScaleFactor();
        }
        // The stick's background is 260 canvas units across; stay a little inside it.
        return 125.0f * scale;
    }

    float ChooseX(game::PlayerControler& runner) {
        const platform::Vector3 me = runner.GetTransform().Position();
        if (runner.levelCoomplete) {
            return 0.0f;
        }
        std::vector<Hazard> hazards;
        for (platform::SceneObject* obstacle : engine_.FindAllWithTag("Obstacle")) {
            const platform::Vector3 p = obstacle->GetTransform().Position();
            float halfWidth = 1.5f;
            if (auto* box = obstacle->GetComponent<platform::BoxCollider>()) {
                halfWidth = 0.5f * box->size.x * obstacle->GetTransform().LossyScale().x;
            }
            float halfDepth = 1.0f;
            if (p.z + halfDepth > me.z - 0.5f && p.z - halfDepth < me.z + 14.0f) {
                hazards.push_back({p.x, halfWidth});
            }
        }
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
                    hazards.push_back({p.x, 0.4f});
                }
                continue;
            }
            if (p.z < bestZ) {
                bestZ = p.z;
                wantX = p.x;
            }
        }
        // The lane closest to where we want to be that no hazard blocks.
        float bestX = wantX;
        float bestCost = 1e9f;
        for (float x = -4.0f; x <= 4.0f + 1e-3f; x += 0.25f) {
            float cost = std::fabs(x - wantX) + 0.2f * std::fabs(x - me.x);
            for (const Hazard& hazard : hazards) {
                if (std::fabs(x - hazard.x) < hazard.halfWidth + 1.0f) {
                    cost += 100.0f;
                }
            }
            if (cost < bestCost) {
                bestCost = cost;
                bestX = x;
            }
        }
        return bestX;
    }

    platform::Engine& engine_;
    platform::Ref<game::GamePlayControler> level_;
    long startTapFrame_ = 0;
    long resultTapFrame_ = 0;
    bool held_ = false;
};

}  // namespace

std::shared_ptr<platform::InputSource> MakeAutoplay(platform::Engine& engine) {
    return std::make_shared<RunnerBot>(engine);
}

}  // namespace scenes
