#pragma once

// For drawing code under platform/ only.

#include <GLES3/gl3.h>

#include <string_view>

namespace ember::gl {

// Numbers the contexts of this process; 0 while there is none. A GL name is valid only in the context that made it, so
// whatever may outlive a display keeps this number beside its names.
int Context();
void ContextCreated();
void ContextDestroyed();

// Whether a vertex shader may clip what it draws against planes of its own (gl_ClipDistance), once a context is made.
bool ClipsAgainstPlanes();
// Switches on the first of those planes.
inline constexpr GLenum kClipDistance0 = 0x3000;

// Sources come without the version line and the default precision; an "#extension" line is moved ahead of the latter. A
// compile error throws DisplayError.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

private:
    GLuint name;
    int context;
};

}  // namespace ember::gl
