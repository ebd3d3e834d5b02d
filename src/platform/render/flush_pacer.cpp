/*
 * Adds up the triangles drawn and flushes GL's queue once the sum reaches the budget.
 */
#include "platform/render/flush_pacer.h"

#include "platform/render/gl.h"

namespace ember {

void FlushPacer::Drew(int triangles) {
    if (trianglesPerFlush <= 0) return;
    pending += triangles;
    if (pending < trianglesPerFlush) return;
    glFlush();
    pending = 0;
}

}  // namespace ember
