#pragma once

#include <optional>

#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/flush_pacer.h"
#include "platform/render/gl.h"

namespace ember {

// Draws the effect batches of a list, one call each.
class EffectPass {
public:
    EffectPass(Texture& white, DrawStats& stats, FlushPacer& pacer);
    ~EffectPass();

    // The stages from `first` to `last`, both included.
    void Draw(const DrawList& list, EffectStage first, EffectStage last);

private:
    void Draw(const EffectBatch& batch, const std::optional<Sight>& sight);

    Texture& white;
    DrawStats& stats;
    FlushPacer& pacer;
    // Batches of this picture are drawn by a program that works it out instead of reading it.
    const Texture* blobShadow;
    gl::Program plain;
    gl::Program givingWay;
    gl::Program blob;
    const gl::Program* inUse = nullptr;
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
};

}  // namespace ember
