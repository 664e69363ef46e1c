#pragma once
// Events of the game's own beside the five level events: the shop opened, a purchase made or
// refused, a skip refused. Each goes to the app-event service with the level in "Level Numer",
// as the level events do, and its own fields after it.

#include <string>

#include "platform/services/Analytics.h"

namespace platform {
class Engine;
}

namespace game {

inline constexpr const char* kShopOpenedEvent = "shop_opened";
inline constexpr const char* kPurchaseEvent = "shop_purchase";
inline constexpr const char* kPurchaseRefusedEvent = "shop_purchase_refused";
inline constexpr const char* kSkipRefusedEvent = "skip_refused";

void LogGameEvent(platform::Engine& engine, const std::string& name, float value, int level,
                  const platform::EventFields& fields = platform::EventFields::object());

}  // namespace game
