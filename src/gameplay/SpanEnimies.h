#pragma once
// Spawns an enemy group: `enimyCount` copies of `enimyObject` standing at random in a disc of
// radius 3 around the group's object, dressed in the colour material of the obstacle `o`, with
// the count on the label. Children placed under the group beforehand are removed first.
//
// The spawn happens once, on the group's first frame or earlier when the obstacle that counts
// the enemies starts first and asks for it (SpawnOnce).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace platform {
class TextMesh;
}

namespace game {

class Obstacle;

class SpanEnimies : public platform::Component {
  public:
    static constexpr float kSpreadRadius = 3.0f;

    int enimyCount = 10;
    platform::TemplatePtr enimyObject;
    platform::Ref<platform::TextMesh> tm;
    platform::Ref<Obstacle> o;

    // Clears the group and spawns its enemies, the first time only.
    void SpawnOnce();
    bool Spawned() const { return spawned; }

    void OnStart() override;

  private:
    bool spawned = false;
};

}  // namespace game
