#pragma once
// A placeholder component the menu scenes carry; it has no fields and no behaviour yet.

#include "platform/core/Component.h"

namespace game {

class PlayerIncreamentButtons : public platform::Component {};

}  // namespace game
