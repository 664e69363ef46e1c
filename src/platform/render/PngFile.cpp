#include "platform/render/PngFile.h"

#include <stb/stb_image_write.h>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

namespace platform {

namespace {
void AppendToString(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<size_t>(size));
}
}  // namespace

bool WritePng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.Empty()) {
        Log::Error("cannot write " + path + ": the image is empty");
        return false;
    }
    // Encoded in memory and written here: the library's own file writer ignores write errors
    // and gives no reason.
    std::string png;
    if (!stbi_write_png_to_func(AppendToString, &png, bitmap.Width(), bitmap.Height(), 4,
                                bitmap.Pixels().data(), bitmap.Width() * 4)) {
        Log::Error("cannot write " + path + ": the image cannot be encoded");
        return false;
    }
    std::string error;
    if (!WriteWholeFile(path, png, error)) {
        Log::Error(error);
        return false;
    }
    return true;
}

}  // namespace platform
