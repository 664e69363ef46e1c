#pragma once
// A line on a result panel that spells out what its button pays while the counter runs:
// "coins x multiplier = total", with the coins the counter shows at the moment and the game
// state's multiplier, the same product the button pays on a press.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform::ui {
class Text;
}

namespace game {

class GameControler;

class PayoutLine : public platform::Component {
  public:
    // The panel's coin counter, read, and the line, written.
    platform::Ref<platform::ui::Text> counter;
    platform::Ref<platform::ui::Text> line;

    static std::string Format(int coins, int multiplier);

    void OnUpdate() override;
};

}  // namespace game
