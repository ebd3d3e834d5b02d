#pragma once

#include "platform/render/gl.h"
#include "platform/render/texture.h"

namespace ember {

// Colour, depth and stencil to draw to, ending up in a target texture.
class Framebuffer {
public:
    // With more than one sample the picture is drawn apart and reaches the texture through Resolve.
    Framebuffer(Texture& target, int samples);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Also sets the viewport.
    void Bind() const;
    void Resolve() const;
    int Samples() const { return samples; }

private:
    void AttachStorage(GLuint renderbuffer, GLenum format, GLenum attachment) const;

    int width;
    int height;
    int samples;
    GLuint textured = 0;
    GLuint multisampled = 0;
    GLuint renderbuffers[2] = {};
};

}  // namespace ember
