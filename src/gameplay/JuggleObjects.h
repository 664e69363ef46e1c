#pragma once
// The juggling ring: every child of this object is one ring ball. The balls sit on a circle in
// the local x-y plane, spaced evenly by angle, while the object spins about its own z axis. The
// radius grows with the ball count, and the object is lifted so the bottom of the wheel stays
// near the height it had on its first frame.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace game {

class JuggleObjects : public platform::Component {
  public:
    float speed = 10.0f;
    platform::TemplatePtr ballObject;
    platform::TemplatePtr shootBall;
    float shootSize = 0.5f;
    float radius = 2.0f;
    float minYPos = 0.0f;
    float rad = 0.0f;
    std::vector<float> ballAngle;
    std::vector<float> curAngle;
    int checkCount = 0;

    // Appends `count` ring balls of colour `col`.
    void AddObjects(const platform::Color& col, int count);
    // Fires up to `count` ring balls forward as shot balls of kind `ballType`.
    void Shoot(int ballType, int count);
    // Releases every ring ball to physics, flying up and forward.
    void DestroyAllBalls();
    // The size of the box around the ring balls' local positions (a size, not a position).
    platform::Vector3 GetCenterPosition() const;

    void OnStart() override;
    void OnUpdate() override;

  private:
    void UpdateObjectsInCircle();
    void RorateObjects();
    void RotateObjects();
    bool CheckObjects() const;
};

}  // namespace game
