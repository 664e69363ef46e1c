#pragma once
// A material asset: colour, texture, shader kind and named float properties (the track's
// "_Tiling", for example). Plain data shared by every renderer that points at it; a renderer's
// material() makes a private copy when one object must look different.

#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {

class Bitmap;

// How a material is shaded; the backend maps it onto its own shader programs.
enum class MaterialShader { Lit, Unlit, Transparent };

// Draw order buckets: lower queues draw first; transparent ones after all opaque ones.
namespace render_queue {
inline constexpr int kOpaque = 2000;
inline constexpr int kTransparent = 3000;
}  // namespace render_queue

class Material {
  public:
    Material() = default;
    explicit Material(std::string name, Color color = colors::white,
                      MaterialShader shader = MaterialShader::Lit);

    std::string name;
    Color color = colors::white;
    std::shared_ptr<const Bitmap> texture;
    MaterialShader shader = MaterialShader::Lit;
    int renderQueue = render_queue::kOpaque;

    bool HasProperty(const std::string& property) const;
    // The property's value, or `fallback` when the material has no such property.
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    // Sets the property, adding it when it is new.
    void SetFloat(const std::string& property, float value);
    const std::map<std::string, float>& FloatProperties() const { return floats_; }

    // Opaque or transparent bucket, from the shader kind.
    static int DefaultQueue(MaterialShader shader);

  private:
    std::map<std::string, float> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace platform
