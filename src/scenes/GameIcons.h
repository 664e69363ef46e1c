#pragma once
// The game's icons, drawn in code (anti-aliased, straight alpha): the coin in its own golds, and
// white symbols, tinted by `colour` or by the image that shows them. The same arguments give the
// same pixels.

#include <glm/glm.hpp>

#include "platform/render/Bitmap.h"

namespace scenes::icons {

platform::Bitmap Coin(int size);
platform::Bitmap Gear(int size, glm::vec4 colour = glm::vec4(1.0f));
platform::Bitmap ShoppingCart(int size, glm::vec4 colour = glm::vec4(1.0f));
platform::Bitmap Tick(int size, glm::vec4 colour = glm::vec4(1.0f));
// A speaker with sound waves; `on` false draws it crossed out.
platform::Bitmap SoundIcon(int size, bool on, glm::vec4 colour = glm::vec4(1.0f));
// A phone with buzz marks; `on` false draws it crossed out.
platform::Bitmap VibrationIcon(int size, bool on, glm::vec4 colour = glm::vec4(1.0f));

}  // namespace scenes::icons
