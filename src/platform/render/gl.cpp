/*
 * Builds shader programs and keeps count of GL contexts. A program is compiled from two sources,
 * linked, and stamped with the number of the context that was live, which its destructor compares
 * before deleting anything. ContextCreated must therefore run before the first program is made.
 */
#include "platform/render/gl.h"

#include <algorithm>
#include <string>

#include "platform/render/display.h"
#include "platform/render/first_use.h"

namespace ember::gl {
namespace {

// Process-wide because a GL context is.
int contextsMade = 0;
int liveContext = 0;

void Attach(GLuint program, GLenum stage, std::string_view source) {
    // Extensions are named before anything that is not for the preprocessor.
    std::string extensions, rest;
    // Each line keeps its newline; a last line without one ends at the source's size, where substr
    // cuts the length short.
    for (size_t start = 0; start < source.size();) {
        const size_t end = std::min(source.find('\n', start), source.size());
        const std::string_view line = source.substr(start, end + 1 - start);
        (line.starts_with("#extension ") ? extensions : rest) += line;
        start = end + 1;
    }
    const std::string text = "#version 300 es\n" + extensions + "precision highp float;\n" + rest;
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char log[512] = {};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached and goes with the program.
    glDeleteShader(shader);
    if (!compiled) throw DisplayError(std::string("The graphics driver rejected a shader: ") + log);
}

// The features that a source switches on, as "#define NAME 1", which tell one mesh program from another.
std::string FeaturesOf(std::string_view source) {
    std::string features;
    for (size_t line = source.find("#define "); line != source.npos; line = source.find("#define ", line + 1)) {
        const size_t name = line + 8, space = source.find(' ', name);
        // Only a value of exactly 1 counts: "#define A 1", "#define N 10" and "#define B 1" on
        // three lines give "A+B", as " 10" is not " 1" and a newline.
        if (space != source.npos && source.substr(space, 3) == " 1\n")
            features += (features.empty() ? "" : "+") + std::string(source.substr(name, space - name));
    }
    return features;
}

}  // namespace

int Context() {
    return liveContext;
}

void ContextCreated() {
    // Numbers are not reused, so a name from a lost context cannot match a later one.
    liveContext = ++contextsMade;
}

bool ClipsAgainstPlanes() {
    static int askedIn = 0;
    static bool clips = false;
    // The extensions are searched once for each new context, as another may offer different ones.
    // Before the first context both numbers are 0 and the answer is false without a GL call.
    if (askedIn != liveContext) {
        askedIn = liveContext;
        clips = false;
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
            clips = clips || (name && std::string_view(name) == "GL_EXT_clip_cull_distance");
        }
    }
    return clips;
}

void ContextDestroyed() {
    liveContext = 0;
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : name(glCreateProgram()), context(Context()) {
    FirstUseTimer timer("program");
    // The name comes from the vertex source alone.
    timer.name = FeaturesOf(vertexSource);
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = {};
        glGetProgramInfoLog(name, sizeof log, nullptr, log);
        throw DisplayError(std::string("The graphics driver rejected a shader: ") + log);
    }
}

Program::~Program() {
    // In a later context the same name could belong to another program, and the old one went with
    // its own context.
    if (context == Context()) glDeleteProgram(name);
}

}  // namespace ember::gl
