#pragma once

#include "platform/render/gl.h"
#include "platform/render/texture.h"

namespace ember {

// Colour, depth and stencil to draw to, ending up in a target texture.
class Framebuffer {
public:
    // With more than one sample the picture is drawn apart and reaches the texture through Resolve. One without depth
    // and stencil is for pictures that are only copied and painted over: a software rasteriser fills large plain
    // rectangles into those by a much quicker path.
    Framebuffer(Texture& target, int samples, bool depthAndStencil = true);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Also sets the viewport.
    void Bind() const;
    void Resolve() const;
    // Copies the picture unchanged to the framebuffer bound for drawing, which is then read from as well.
    void CopyToBound() const;
    int Samples() const { return samples; }
    int Width() const { return width; }
    int Height() const { return height; }
    bool HasDepth() const { return depthAndStencil; }

private:
    void AttachStorage(GLuint renderbuffer, GLenum format, GLenum attachment) const;

    int width;
    int height;
    int samples;
    bool depthAndStencil;
    GLuint textured = 0;
    GLuint multisampled = 0;
    GLuint renderbuffers[2] = {};
};

}  // namespace ember
