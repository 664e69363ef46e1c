#pragma once
// A finish-zone block with a value: multiplierIndex + hitCount / 10 (single precision), shown
// as "0.0" on its label. Every shot ball that meets it, of any kind, adds a hit, paints the
// block and sets the game's coin multiplier to the value rounded to the nearest integer, ties
// to even (so 2.5 gives 2). The most recent hit on any block wins. The tenth hit breaks it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace platform {
class SceneObject;
class TextMesh;
class Transform;
}  // namespace platform

namespace game {

class GamePlayControler;

class Multiplier : public platform::Component {
  public:
    static constexpr int kHitsToBreak = 10;

    platform::Ref<GamePlayControler> gpc;
    platform::Ref<platform::TextMesh> tm;
    platform::TemplatePtr splatter;
    platform::TemplatePtr splatter01;
    int multiplierIndex = 1;
    int hitCount = 0;

    // The block's current value.
    float Value() const;
    // A value in the label's "0.0" format.
    static std::string FormatValue(float value);
    // A value rounded to the multiplier it sets (nearest integer, ties to even).
    static int RoundedMultiplier(float value);

    void Hit(platform::Transform& hitObject, const platform::Color& col);
    // What a collision contact with `other` does (the physics contact hook forwards here).
    void HandleContact(platform::SceneObject& other);

    void OnStart() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

    static constexpr float kBigSplatOffset = 0.5f;
};

}  // namespace game
