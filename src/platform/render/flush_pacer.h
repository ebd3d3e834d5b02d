#pragma once

namespace ember {

// A software rasteriser starts on the pixels only when its queue is flushed. Flushing every few thousand triangles
// lets its threads fill in one part of the picture while the next part is still being sent; a frame flushed only at
// its end waits for all of its pixels after all of its triangles. Hardware needs none of this, and a tiled GPU would
// pay for each flush, so the budget stays 0 there.
class FlushPacer {
public:
    // 0 never flushes.
    int trianglesPerFlush = 0;

    void Drew(int triangles);

private:
    int pending = 0;
};

}  // namespace ember
