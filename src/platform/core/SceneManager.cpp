/*
 * Switches between scenes made by registered builders. One scene is active, a persistent one stays
 * through switches, and at most one more is built in the background. A plain load is only queued
 * and runs whole in EndOfFrame; a background load advances there by one unit per call. Both end in
 * Activate, which tears down the old scene before the new one goes live.
 */
#include "platform/core/SceneManager.h"
#include "platform/core/Assert.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// Progress climbs to this value while the scene is built and jumps to 1 only after activation.
constexpr float kActivationThreshold = 0.9f;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
}  // namespace

// Both scenes are live from the start, so there is an active scene before the first load.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "")),
      persistent_(std::make_unique<Scene>(engine, kPersistentSceneName)) {
    active_->live_ = true;
    persistent_->live_ = true;
}

SceneManager::~SceneManager() = default;

// Registering a name again replaces its builder.
void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return builders_.count(name) > 0;
}

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& entry : builders_) {
        names.push_back(entry.first);
    }
    return names;
}

const std::string& SceneManager::ActiveSceneName() const {
    return active_->Name();
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("cannot load scene \"" + name + "\": no scene of that name is registered");
        return false;
    }
    // A later call before the end of the frame replaces the queued name, so the last one wins.
    pendingLoad_ = name;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("cannot load scene \"" + name + "\": no scene of that name is registered");
        return nullptr;
    }
    // Only one background scene is kept, so a new request tears down the unfinished one, last root
    // first.
    if (background_) {
        for (int i = background_->scene->RootCount(); i-- > 0;) {
            engine_.TearDown(background_->scene->GetRoot(i));
        }
        background_.reset();
    }
    background_ = std::make_unique<Background>();
    background_->operation = std::make_shared<AsyncOperation>();
    background_->operation->sceneName = name;
    background_->scene = std::make_unique<Scene>(engine_, name);
    // Nothing is built yet: the builder itself runs in the first AdvanceBackground.
    background_->build = std::make_unique<SceneBuild>(engine_, *background_->scene);
    return background_->operation;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("cannot load scene \"" + name + "\": no scene of that name is registered");
        return false;
    }
    auto scene = std::make_unique<Scene>(engine_, name);
    SceneBuild build(engine_, *scene);
    builders_[name](build);
    // The builder and its steps all run in this one call, while the old scene is still active.
    for (size_t i = 0; i < build.steps_.size(); ++i) {
        build.steps_[i]();
    }
    Activate(std::move(scene), name);
    return true;
}

void SceneManager::EndOfFrame() {
    if (!pendingLoad_.empty()) {
        // Taken out and cleared before loading, so a LoadScene made while the new scene starts up
        // stays queued for the next EndOfFrame.
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        // LoadScene queued only a registered name.
        const bool loaded = LoadSceneNow(name);
        JR_ASSERT(loaded, "queued scene " + name);
    }
    AdvanceBackground();
}

void SceneManager::AdvanceBackground() {
    if (!background_) {
        return;
    }
    Background& bg = *background_;
    SceneBuild& build = *bg.build;
    // One unit per call: first the builder, which queues the steps, then a single step each time.
    if (!bg.builderRan) {
        builders_[bg.operation->sceneName](build);
        bg.builderRan = true;
    } else if (bg.nextStep < build.steps_.size()) {
        build.steps_[bg.nextStep++]();
    }
    // The builder call counts as one unit of work, each queued step as one more.
    float total = 1.0f + static_cast<float>(build.steps_.size());
    // With three steps the total is 4: progress is 0.9 * 1 / 4 = 0.225 after the builder and 0.9
    // after the last step.
    float done = 1.0f + static_cast<float>(bg.nextStep);
    bg.operation->progress = kActivationThreshold * done / total;
    // A finished scene waits here, not live, for as long as activation is disallowed. With no
    // steps and activation allowed, it goes on in the same call that ran the builder.
    if (bg.nextStep < build.steps_.size() || !bg.operation->allowSceneActivation) {
        return;
    }
    // Both are moved out before the reset, which ends the life of bg and build. The slot is then
    // free if a component starts another background load during activation.
    std::shared_ptr<AsyncOperation> operation = bg.operation;
    std::unique_ptr<Scene> scene = std::move(bg.scene);
    background_.reset();
    Activate(std::move(scene), operation->sceneName);
    operation->progress = 1.0f;
    operation->isDone = true;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene, const std::string& name) {
    (void)name;
    for (int i = active_->RootCount(); i-- > 0;) {
        // Checked again in case TearDown removed more than one root; without it the index could
        // lie past the end.
        if (i < active_->RootCount()) {
            engine_.TearDown(active_->GetRoot(i));
        }
    }
    active_ = std::move(scene);
    active_->live_ = true;
    ++loadCount_;
    // The list is taken out first, so the loop doesn't walk a member that creation code could
    // change. The scene is already active and live when the components get their create call, in
    // the order they were staged.
    std::vector<Component*> staged = std::move(active_->staged_);
    active_->staged_.clear();
    for (Component* c : staged) {
        engine_.RunCreate(*c);
    }
}

// Tears down the background scene, then the active one, then the persistent one, and puts fresh
// empty live scenes in place of the last two, so neither pointer is left null.
void SceneManager::UnloadAll() {
    if (background_) {
        for (int i = background_->scene->RootCount(); i-- > 0;) {
            engine_.TearDown(background_->scene->GetRoot(i));
        }
        background_.reset();
    }
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        for (int i = scene->RootCount(); i-- > 0;) {
            if (i < scene->RootCount()) {
                engine_.TearDown(scene->GetRoot(i));
            }
        }
    }
    active_ = std::make_unique<Scene>(engine_, "");
    active_->live_ = true;
    persistent_ = std::make_unique<Scene>(engine_, kPersistentSceneName);
    persistent_->live_ = true;
}

}  // namespace platform
