/*
 * Turns a pair of shader sources into a linked program and remembers its uniform locations. Build
 * compiles both stages with the same header in front, links them and leaves program_ at 0 when
 * either step fails. Uniform must follow a successful Build, because locations exist only in a
 * linked program.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

#include "platform/core/Log.h"

namespace platform::gl {

namespace {
// Returns 0 on failure, after logging; otherwise the caller owns the shader.
GLuint Compile(const std::string& name, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so log.data() is a valid empty string when the driver has no
        // message.
        std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        Log::Error("shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::~GlProgram() {
    if (program_) {
        glDeleteProgram(program_);
    }
}

bool GlProgram::Build(const std::string& name, const std::string& header, const char* vertexSource,
                      const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, header + vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, header + fragmentSource);
    if (!vertex || !fragment) {
        // One of the two may have compiled; glDeleteShader ignores a 0.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // The program keeps attached shaders alive, so these names can go now.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
        Log::Error("shader " + name + " does not link: " + log);
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

GLint GlProgram::Uniform(const char* name) {
    auto found = uniforms_.find(name);
    if (found != uniforms_.end()) {
        return found->second;
    }
    const GLint location = glGetUniformLocation(program_, name);
    // A name the program lacks is cached as -1 too, which glUniform calls ignore.
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace platform::gl
