#include "platform/render/PngFile.h"

#include <stb/stb_image_write.h>

#include "platform/core/Log.h"

namespace platform {

bool WritePng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.Empty()) {
        Log::Error("cannot write " + path + ": the image is empty");
        return false;
    }
    const int ok = stbi_write_png(path.c_str(), bitmap.Width(), bitmap.Height(), 4,
                                  bitmap.Pixels().data(), bitmap.Width() * 4);
    if (!ok) {
        Log::Error("cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace platform
