/*
 * Draws into a texture, either directly or through a multisampled renderbuffer. Bind picks the
 * framebuffer to draw to, Resolve then brings the samples down into the texture, and CopyToBound
 * reads that texture, so with several samples it has to come after Resolve.
 */
#include "platform/render/framebuffer.h"

namespace ember {

Framebuffer::Framebuffer(Texture& target, int samples, bool depthAndStencil)
    : width(target.Width()), height(target.Height()), samples(samples), depthAndStencil(depthAndStencil) {
    glGenRenderbuffers(2, renderbuffers);
    glGenFramebuffers(1, &textured);
    glBindFramebuffer(GL_FRAMEBUFFER, textured);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.GlName(), 0);
    if (samples > 1) {
        glGenFramebuffers(1, &multisampled);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
        AttachStorage(renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Goes to whichever framebuffer was bound last: the multisampled one if it exists, since all
    // attachments must agree in their sample count.
    if (depthAndStencil) AttachStorage(renderbuffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    const GLfloat nothing[4] = {};
    glClearBufferfv(GL_COLOR, 0, nothing);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &textured);
    // Still 0 without multisampling, which GL ignores.
    glDeleteFramebuffers(1, &multisampled);
    glDeleteRenderbuffers(2, renderbuffers);
}

void Framebuffer::AttachStorage(GLuint renderbuffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    // Zero samples gives ordinary storage, to match the texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? multisampled : textured);
    glViewport(0, 0, width, height);
}

void Framebuffer::Resolve() const {
    if (!multisampled) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textured);
    // GLES 3.0 resolves samples only between identical rectangles, hence no scaling here.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::CopyToBound() const {
    GLint output = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, textured);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves reading and drawing on the same framebuffer again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(output));
}

}  // namespace ember
