/*
 * Builds materials and looks up their named float properties.
 */
#include "platform/render/Material.h"

#include <utility>

namespace platform {

// The queue is derived from the shader only here; assigning `shader` later leaves renderQueue
// unchanged.
Material::Material(std::string materialName, Color materialColor, MaterialShader shaderKind)
    : name(std::move(materialName)),
      color(materialColor),
      shader(shaderKind),
      renderQueue(DefaultQueue(shaderKind)) {}

bool Material::HasProperty(const std::string& property) const {
    return floats_.count(property) != 0;
}

float Material::GetFloat(const std::string& property, float fallback) const {
    // find() leaves the map untouched on a miss, so reading an unknown property does not make
    // HasProperty true.
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetFloat(const std::string& property, float value) {
    floats_[property] = value;
}

int Material::DefaultQueue(MaterialShader shaderKind) {
    return shaderKind == MaterialShader::Transparent ? render_queue::kTransparent
                                                     : render_queue::kOpaque;
}

}  // namespace platform
