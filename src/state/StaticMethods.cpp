#include "state/StaticMethods.h"

#include "platform/core/Assert.h"
#include "state/GameControler.h"
#include "state/StaticVariables.h"

namespace game {

namespace {

platform::PreferenceStore* installedStore = nullptr;

platform::PreferenceStore& RequireStore() {
    JR_ASSERT(installedStore != nullptr,
              "StaticMethods: no preference store installed; start-up must call "
              "StaticMethods::SetStore before any game state is read or written");
    return *installedStore;
}

}  // namespace

void StaticMethods::SetStore(platform::PreferenceStore* store) {
    installedStore = store;
}

platform::PreferenceStore* StaticMethods::Store() {
    return installedStore;
}

int StaticMethods::GetInt(const std::string& refString) {
    return RequireStore().GetInt(refString);
}

void StaticMethods::SetInt(const std::string& refString, int refValue) {
    RequireStore().SetInt(refString, refValue);
}

float StaticMethods::GetFloat(const std::string& refString) {
    return RequireStore().GetFloat(refString);
}

void StaticMethods::SetFloat(const std::string& refString, float refValue) {
    RequireStore().SetFloat(refString, refValue);
}

bool StaticMethods::GetStatus(const std::string& refString) {
    return RequireStore().GetInt(refString) != 0;
}

void StaticMethods::SetStatus(const std::string& refString, bool refValue) {
    RequireStore().SetInt(refString, refValue ? 1 : 0);
}

bool StaticMethods::HasKey(const std::string& refString) {
    return RequireStore().HasKey(refString);
}

void StaticMethods::LevelCompleteUpdate() {
    JR_ASSERT(StaticVariables::gameControler != nullptr,
              "StaticMethods::LevelCompleteUpdate: the registry holds no game state yet; the "
              "gameplay bootstrap fills it when a gameplay scene is created");
    StaticVariables::gameControler->SetLevelComplete(true);
}

}  // namespace game
