#pragma once
// One-line hints that teach the rules on the first levels, each shown until the player has done
// what it teaches once (remembered in the preference store, see Assists):
// - Fire: near the first breakable block ahead, "Tap to fire: ..."; done once a shot ball counts
//   a hit on any block or enemy group.
// - WrongColour: near the first row of balls of another kind than the ring's, "Other colours
//   drop your ring ..."; done once the runner gets past such a row still holding its kind.
// Only during play; the nearer of the two wins when both apply.

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "state/Assists.h"

namespace platform::ui {
class Text;
}

namespace game {

class BallSpanner;
class GameControler;
class Obstacle;
class PlayerControler;

class TeachingHints : public platform::Component {
  public:
    // How far ahead of the runner (world units along +Z) a block or a row brings up its hint.
    static constexpr float kShowDistance = 30.0f;

    // The hint's object, shown and hidden, and its line of text somewhere under it.
    platform::Ref<platform::SceneObject> hint;
    platform::Ref<platform::ui::Text> hintText;

    // The hint on screen, if any.
    bool Showing(Hint which) const;

    void OnStart() override;
    void OnUpdate() override;

  private:
    void WatchHits();
    void WatchRowPassed(float runnerZ);
    // Distance ahead to the nearest breakable block, or a negative number when there is none.
    float NearestBlockAhead(float runnerZ) const;
    // The nearest row ahead whose kind differs from the ring's, and its distance.
    std::pair<BallSpanner*, float> NearestWrongRowAhead(float runnerZ) const;
    void Show(const Hint* which);

    platform::Ref<PlayerControler> runner;
    std::shared_ptr<GameControler> state;
    int level = 1;
    bool shown = false;
    Hint shownHint = Hint::Fire;
    // Blocks seen with hits left, and how many they had.
    std::vector<std::pair<platform::Ref<Obstacle>, int>> blocks;
    // The row the wrong-colour hint is about, with its far end and the ring's kind back then.
    platform::Ref<BallSpanner> row;
    float rowEndZ = 0.0f;
    int rowRingKind = -1;
};

}  // namespace game
