#pragma once
// A light for the lit shader: directional lights shine along the object's forward (+Z), point
// lights from its position up to `range`.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

enum class LightType { Directional, Point };

class Light : public Component {
  public:
    Light() = default;
    explicit Light(LightType lightType) : type(lightType) {}

    LightType type = LightType::Directional;
    Color color = colors::white;
    float intensity = 1.0f;
    float range = 10.0f;
};

}  // namespace platform
