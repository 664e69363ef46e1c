#pragma once
// Writes a bitmap to a PNG file (used for screenshots and for looking at generated sprites).

#include <string>

#include "platform/render/Bitmap.h"

namespace platform {

// Returns false and logs an error naming the file and the reason when it cannot be written.
bool WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace platform
