#pragma once
// A named builder of a fresh object tree. Instantiating runs the builder on a new root object
// (which the builder names, fills with components and children, and gives its local pose), then
// places the copy and runs OnCreate of all its components.

#include <functional>
#include <memory>
#include <string>

namespace platform {

class SceneObject;

struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

using TemplatePtr = std::shared_ptr<const Template>;

inline TemplatePtr MakeTemplate(std::string name, std::function<void(SceneObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace platform
