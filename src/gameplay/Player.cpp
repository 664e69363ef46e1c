/*
 * Fills the parameter names first, because the setters called afterwards pass those strings to the
 * controller.
 */
#include "gameplay/Player.h"

namespace game {

Player::Player(AnimationParameters& animator) : m_animator(animator) {
#define JR_PLAYER_FILL_NAME(Property, Parameter) m_str##Property = Parameter;
    JR_PLAYER_PROPERTIES(JR_PLAYER_FILL_NAME)
#undef JR_PLAYER_FILL_NAME
    SetRunFarward(false);
    SetPush(false);
    SetHit(false);
}

}  // namespace game
