#pragma once
// A loose ball: a track ball lying on the track (shoot false) or a shot ball flying forward
// (shoot true). Its kind decides its colour: 0 red, 1 green, anything else blue.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class MeshRenderer;
}

namespace game {

class Ball : public platform::Component {
  public:
    // The colour of a ball kind.
    static platform::Color ColorForType(int ballType);

    int ballType = 0;
    bool shoot = false;
    float speed = 50.0f;
    float destroyDistance = 100.0f;
    platform::Ref<platform::MeshRenderer> mr;
    bool ballCatched = false;
    float initZPos = 0.0f;

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
