#pragma once
// Draws one mesh with the renderer's material: a built-in shape by kind, or custom mesh data.
// The backend makes the built-in mesh when `mesh` is empty.

#include <memory>

#include "platform/render/MeshKind.h"
#include "platform/render/Renderer.h"

namespace platform {

class Mesh;

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshKind kind) : meshKind(kind) {}

    MeshKind meshKind = MeshKind::Box;
    // Custom mesh data; when set it is drawn whatever `meshKind` says.
    std::shared_ptr<const Mesh> mesh;

    void SetMesh(std::shared_ptr<const Mesh> data) {
        mesh = std::move(data);
        meshKind = MeshKind::Custom;
    }
};

}  // namespace platform
