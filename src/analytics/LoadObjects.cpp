#include "analytics/LoadObjects.h"

#include "platform/core/Engine.h"
#include "platform/services/Analytics.h"

namespace game {

void LoadObjects::OnStart() {
    instance = this;
    GetEngine().DontDestroyOnLoad(Owner());
    platform::Services& services = GetEngine().GetServices();
    if (services.analytics) {
        services.analytics->Initialise();
    }
    if (services.appEvents) {
        services.appEvents->Initialise();
    }
}

}  // namespace game
