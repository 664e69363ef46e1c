#pragma once
// Scenes by name. A builder fills a new scene; it may split its work into steps with
// SceneBuild::Then, which a background load runs one per frame so its progress measures work.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;
class Scene;
class Component;

class SceneBuild {
  public:
    SceneBuild(Engine& engine, Scene& scene) : engine_(engine), scene_(scene) {}
    Engine& GetEngine() const { return engine_; }
    Scene& GetScene() const { return scene_; }
    // Queues more build work; a background load runs one step per frame.
    void Then(std::function<void()> step) { steps_.push_back(std::move(step)); }

  private:
    friend class SceneManager;
    Engine& engine_;
    Scene& scene_;
    std::vector<std::function<void()>> steps_;
};

using SceneBuilder = std::function<void(SceneBuild&)>;

// Handle of a background load. progress rises towards 0.9 as build steps finish and holds at
// 0.9 until allowSceneActivation is set; the swap then happens at the end of a frame.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
  public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(const std::string& name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const;
    std::vector<std::string> RegisteredNames() const;

    // Replaces the active scene at the end of this frame. An unknown name logs an error,
    // changes nothing and returns false.
    [[nodiscard]] bool LoadScene(const std::string& name);
    // Builds the scene over the coming frames without updating it. nullptr for an unknown name.
    [[nodiscard]] std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Replaces the active scene now; for start-up and tests, never from inside a frame.
    [[nodiscard]] bool LoadSceneNow(const std::string& name);

    Scene& ActiveScene() const { return *active_; }
    Scene& PersistentScene() const { return *persistent_; }
    const std::string& ActiveSceneName() const;
    int LoadCount() const { return loadCount_; }

    // Called by the engine at the end of every frame.
    void EndOfFrame();
    // Destroys every scene; the engine calls it on shutdown.
    void UnloadAll();

  private:
    struct Background {
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> scene;
        std::unique_ptr<SceneBuild> build;
        size_t nextStep = 0;
        bool builderRan = false;
        std::vector<Component*> created;
    };

    void Activate(std::unique_ptr<Scene> scene, const std::string& name);
    void AdvanceBackground();

    Engine& engine_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    std::unique_ptr<Background> background_;
    int loadCount_ = 0;
};

}  // namespace platform
