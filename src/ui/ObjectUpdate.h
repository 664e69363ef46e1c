#pragma once
// Shows one object of a shop category under `parent` and swaps it for another on request.
// `parent` holds exactly the displayed object, object 0 at the start; a request for another
// index adds a copy of that template as the last child and destroys the old one at the end of
// the frame.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace game {

class GamePlayControler;

class ObjectUpdate : public platform::Component {
  public:
    platform::Ref<GamePlayControler> curGame;
    std::vector<platform::TemplatePtr> objects;
    platform::Ref<platform::SceneObject> parent;
    std::string objectName = "PlayerObject";
    std::string objectType;

    // Displays object `index`; the displayed one again, or an index without a template,
    // changes nothing.
    void UpdateObject(int index);
    int DisplayedIndex() const { return curIndex; }

    void OnStart() override;

  private:
    int curIndex = 0;
};

}  // namespace game
