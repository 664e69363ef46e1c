#pragma once
// The character's 28 boolean animation parameters as properties, so gameplay code never spells
// a parameter name. A setter writes the controller's parameter and then the cache; a getter
// returns the cache only, so a parameter changed on the controller by other means is not seen.
// Property X reads as X() and is written with SetX(v).

#include <string>

#include "gameplay/AnimationParameters.h"

// Property name, parameter name, in declared order.
#define JR_PLAYER_PROPERTIES(X)   \
    X(WalkFarward, "WalkFarward") \
    X(WalkBack, "WalkBack")       \
    X(WalkLeft, "WalkLeft")       \
    X(WalkRight, "WalkRight")     \
    X(RunFarward, "Run")          \
    X(Climb, "Climb")             \
    X(ClimbUp, "ClimbUp")         \
    X(Jump, "Jump")               \
    X(Shoot, "Shoot")             \
    X(ShootFront, "ShootFront")   \
    X(ShootBack, "ShootBack")     \
    X(ShootLeft, "ShootLeft")     \
    X(ShootRight, "ShootRight")   \
    X(Hit, "Hit")                 \
    X(FlipJump, "JumpFlip")       \
    X(Push, "Push")               \
    X(Swing, "Swing")             \
    X(Ready, "Ready")             \
    X(Pull, "Pull")               \
    X(Win, "Win")                 \
    X(BackFall, "BackFall")       \
    X(Mirror, "Mirror")           \
    X(Victory, "Victory")         \
    X(Defeat, "Defeat")           \
    X(Gossip, "Gossip")           \
    X(Caught, "Caught")           \
    X(Slide, "Slide")             \
    X(Dance, "Dance")

namespace game {

class Player {
  public:
    // `animator` must outlive the wrapper. Writes "Run", "Push" and "Hit" false, in that order.
    explicit Player(AnimationParameters& animator);

#define JR_PLAYER_ACCESSORS(Property, Parameter)    \
    bool Property() const {                         \
        return m_bln##Property;                     \
    }                                               \
    void Set##Property(bool value) {                \
        m_animator.SetBool(m_str##Property, value); \
        m_bln##Property = value;                    \
    }
    JR_PLAYER_PROPERTIES(JR_PLAYER_ACCESSORS)
#undef JR_PLAYER_ACCESSORS

    void SetRootMotion(bool rootMotion) {
        m_animator.SetRootMotion(rootMotion);
    }

  private:
    AnimationParameters& m_animator;
#define JR_PLAYER_CACHE(Property, Parameter) bool m_bln##Property = false;
    JR_PLAYER_PROPERTIES(JR_PLAYER_CACHE)
#undef JR_PLAYER_CACHE
#define JR_PLAYER_NAME(Property, Parameter) std::string m_str##Property;
    JR_PLAYER_PROPERTIES(JR_PLAYER_NAME)
#undef JR_PLAYER_NAME
};

}  // namespace game
