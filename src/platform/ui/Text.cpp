/*
 * Maps a text anchor to fractions by its enum order, three per row.
 */
#include "platform/ui/Text.h"

namespace platform::ui {

Vector2 AnchorFraction(TextAnchor anchor) {
    int index = static_cast<int>(anchor);
    // LowerCenter is 7: column 1 and row 2 give (0.5, 0).
    return {0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3)};
}

}  // namespace platform::ui
