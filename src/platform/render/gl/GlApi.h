#pragma once
// The one place the GL backend gets its OpenGL declarations from: libepoxy's loader on the
// desktop (OpenGL 3.3 core or OpenGL ES 3.0, whichever context SDL made), the browser's
// WebGL 2 through Emscripten's OpenGL ES 3.0 header in the web build.

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace platform::gl {

// True on a desktop OpenGL context, false on OpenGL ES (and so always in the browser).
inline bool IsDesktopGl() {
#if defined(__EMSCRIPTEN__)
    return false;
#else
    return epoxy_is_desktop_gl();
#endif
}

}  // namespace platform::gl
