#pragma once
// A loaded scene: the root scene objects it owns, in creation order. A scene that is still
// being built in the background is not live: its components are neither updated nor found.

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;
class SceneObject;
class Transform;
class Component;

class Scene {
  public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Engine& GetEngine() const { return engine_; }
    bool Live() const { return live_; }

    // Makes a new empty object, as a root of this scene or as the last child of `parent`.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);

    int RootCount() const { return static_cast<int>(roots_.size()); }
    SceneObject& GetRoot(int index) const { return *roots_[static_cast<size_t>(index)]; }
    int RootIndexOf(const SceneObject& object) const;
    // Depth-first search by exact name; nullptr if none.
    SceneObject* FindByName(const std::string& name) const;

  private:
    friend class Engine;
    friend class SceneManager;
    friend class Transform;
    friend class SceneObject;

    Engine& engine_;
    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    // Components made while the scene was not live; they get OnCreate when it goes live.
    std::vector<Component*> staged_;
};

}  // namespace platform
