#pragma once
// A linked GL shader program with its uniform locations looked up once by name.

#include "platform/render/gl/GlApi.h"

#include <string>
#include <unordered_map>

namespace platform::gl {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure logs the compiler's message and returns false.
    bool Build(const std::string& name, const std::string& header, const char* vertexSource,
               const char* fragmentSource);

    GLuint Id() const { return program_; }
    GLint Uniform(const char* name);

  private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace platform::gl
