/*
 * Looks the store up afresh on each run and does nothing when the engine has none.
 */
#include "platform/services/PreferenceFlush.h"

#include "platform/core/Engine.h"
#include "platform/services/PreferenceStore.h"

namespace platform {

void PreferenceFlush::Run() {
    if (PreferenceStore* preferences = engine_.GetServices().preferences) {
        preferences->Flush();
    }
}

}  // namespace platform
