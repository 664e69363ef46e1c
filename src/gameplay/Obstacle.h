#pragma once
// A block on the track or in the finish zone. The runner must not touch it; shot balls break
// it. Every shot ball that meets it is destroyed with a splash; a ball of the block's colour kind
// (or any ball when the kind is 10 or more) also counts one hit down on the 3D label, pulses the
// block and paints it. At zero hits left the block is removed on its next frame.
//
// Two types: a plain block (`obstacleType` 0) takes `strength` hits; an enemy group obstacle
// takes one hit per enemy under `enimyContainer` and loses the last enemy with each counted hit.
// A static obstacle never breaks: it wears `staticMaterial`, hides its label and leaves shot
// balls alone.
//
// A block of ball kind 0, 1 or 2 wears that kind's colour from the scene's ball palette (the
// shop's ball style) when there is one, so the colour match holds whatever the balls look like.
//
// The enemy count is read on the first frame. The group on the container spawns its enemies on
// its own first frame, so the obstacle asks it to spawn first: whichever starts first, the count
// is the group's `enimyCount`.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Material.h"

namespace platform {
class MeshRenderer;
class SceneObject;
class TextMesh;
class Transform;
}  // namespace platform

namespace game {

class Obstacle : public platform::Component {
  public:
    // A colour kind at or above this counts every ball kind.
    static constexpr int kAnyKind = 10;

    int strength = 10;
    platform::Ref<platform::TextMesh> tm;
    platform::TemplatePtr splatter;
    platform::TemplatePtr splatter01;
    // The object whose children are the enemies of the group.
    platform::Ref<platform::SceneObject> enimyContainer;
    int obstacleType = 0;
    int obstacleColorType = 0;
    platform::MaterialPtr mat;
    platform::Ref<platform::MeshRenderer> mr;
    // For kind 0, 1, 2 and every other kind.
    std::vector<platform::MaterialPtr> materials;
    bool staticObstacle = false;
    platform::MaterialPtr staticMaterial;
    int hitStrength = 0;

    // Whether a shot ball of `ballType` counts a hit on this obstacle.
    bool Counts(int ballType) const;

    // The hit effects of one counted hit by the ball at `hitObject` with colour `col`.
    void Hit(platform::Transform& hitObject, const platform::Color& col);

    // What a collision contact with `other` does (the physics contact hook forwards here).
    void HandleContact(platform::SceneObject& other);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

  private:
    void ShowHits();
    void WearBallPalette();
};

}  // namespace game
