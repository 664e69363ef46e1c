/*
 * Moves the object forward every frame and steers its x from the joystick during a drag, which
 * lasts from the press to the release of the primary button.
 */
#include "gameplay/FollowObject1.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Joystick.h"

namespace game {

void FollowObject1::OnUpdate() {
    const float h = joystick ? joystick->Horizontal() : 0.0f;
    const platform::Input& input = GetInput();
    const float frameTime = GetTime().deltaTime;
    platform::Transform& t = GetTransform();
    if (input.GetMouseButtonDown(0)) {
        buttonPressed = true;
    }
    if (input.GetMouseButtonUp(0)) {
        buttonPressed = false;
        // The next drag is measured from here: after ending at x 3, a joystick of 0.2 at speed 10
        // aims for 5.
        initXPos = x;
    } else if (buttonPressed) {
        x = platform::math::Lerp(x, h * speed + initXPos, speed * frameTime);
        x = platform::math::Clamp(x, minXPos, maxXPos);
        const platform::Vector3 p = t.Position();
        t.SetPosition({x, p.y, p.z});
    }
    t.Translate({0.0f, 0.0f, speed * GetTime().smoothDeltaTime});
}

}  // namespace game
