#pragma once
// A snapshot of the player's seven tuning values, handed to code that wants them in one piece.

namespace game {

struct ObjectData {
    ObjectData(float health, float throwTime, float catchMagitude, float minRunSpeed,
               float maxRunSpeed, float throwForce, float jumpOffset)
        : health(health),
          throwTime(throwTime),
          catchMagitude(catchMagitude),
          minRunSpeed(minRunSpeed),
          maxRunSpeed(maxRunSpeed),
          throwForce(throwForce),
          jumpOffset(jumpOffset) {}

    float health;
    float throwTime;
    float catchMagitude;
    float minRunSpeed;
    float maxRunSpeed;
    float throwForce;
    float jumpOffset;
};

}  // namespace game
