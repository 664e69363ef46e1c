// A window with the game's GL context and nothing else of the game: every frame it clears and
// draws one full-screen triangle with a trivial shader, then presents. Its anonymous memory is
// what the GL driver itself costs a client that draws on this display (a software rasteriser's
// threads, bins and compiled shaders), so the game's own memory is the game's minus this one's.
//   bare_gl_client [frames]   (default 180, three seconds at 60 fps)

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlContext.h"

namespace {

GLuint CompileShader(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

// A triangle that covers the screen, its corners made from the vertex number.
GLuint FullScreenProgram() {
    const std::string version = platform::gl::IsDesktopGl()
                                    ? "#version 330 core\n"
                                    : "#version 300 es\nprecision mediump float;\n";
    const GLuint vertex = CompileShader(
        GL_VERTEX_SHADER,
        version +
            "void main() {\n"
            "  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));\n"
            "  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);\n"
            "}\n");
    const GLuint fragment = CompileShader(
        GL_FRAGMENT_SHADER, version +
                                "out vec4 colour;\n"
                                "void main() { colour = vec4(0.2, 0.4, 0.6, 1.0); }\n");
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    return program;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 180;
    if (frames < 1) {
        std::fprintf(stderr,
                     "bare_gl_client: the frame count must be a whole number of at least 1\n");
        return 2;
    }
    std::string error;
    platform::gl::GlContextOptions options;
    options.title = "bare GL client";
    std::unique_ptr<platform::gl::GlContext> context =
        platform::gl::GlContext::CreateForGame(options, &error);
    if (!context) {
        std::fprintf(stderr, "bare_gl_client: %s\n", error.c_str());
        return 1;
    }
    const GLuint program = FullScreenProgram();
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glEnable(GL_DEPTH_TEST);
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        glViewport(0, 0, context->FramebufferWidth(), context->FramebufferHeight());
        glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        context->Present();
    }
    return 0;
}
