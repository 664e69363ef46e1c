#pragma once
// UI and effect sprites drawn in code (anti-aliased, straight alpha). Shapes meant to be tinted
// by the draw colour are white; splats and tiles carry their own colours where noted.
// Every function is deterministic: the same arguments give the same pixels.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/render/Bitmap.h"

namespace platform {

class Sprites {
  public:
    // A rounded rectangle; `border` pixels of `borderColour` inside its edge when border > 0.
    static Bitmap RoundedPanel(int width, int height, float radius,
                               glm::vec4 fill = glm::vec4(1.0f), float border = 0.0f,
                               glm::vec4 borderColour = glm::vec4(1.0f));
    // A pill (fully rounded ends) with a soft top highlight and a darker lip along the bottom.
    static Bitmap PillButton(int width, int height, glm::vec4 colour);
    // A filled dot with a white border, or an empty ring.
    static Bitmap ProgressMarker(int size, bool filled, glm::vec4 colour);
    static Bitmap Circle(int size, glm::vec4 colour = glm::vec4(1.0f));
    // White with a smooth falloff to transparent edges.
    static Bitmap SoftParticle(int size);
    // An irregular white blob with droplets; the seed picks the shape.
    static Bitmap PaintSplat(int size, uint32_t seed);

    enum class TilePattern { Stripes, Checker };
    // A repeating track texture: `cells` stripes along V (or cells x cells checker squares).
    static Bitmap TrackTile(int size, TilePattern pattern, glm::vec4 light, glm::vec4 dark,
                            int cells = 2);
    // A lane track texture, U across the track and V along it: bands of `light` and `dark`
    // (half a repeat each), `lines` dashed lines of `line` at U = (k + 0.5) / lines, and a solid
    // strip of `edge` along both sides.
    static Bitmap LaneTile(int size, glm::vec4 light, glm::vec4 dark, glm::vec4 line,
                           glm::vec4 edge, int lines);
};

}  // namespace platform
