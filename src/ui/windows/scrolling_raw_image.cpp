/*
 * Moves the picture's texture offset against the set speeds at each update.
 */
#include "ui/windows/scrolling_raw_image.h"

#include "platform/scene/time.h"
#include "platform/ui/raw_image.h"

namespace ember {

void ScrollingRawImage::OnStart() {
    myRawImage = Sibling<ui::RawImage>();
}

void ScrollingRawImage::OnUpdate() {
    const Vec2 offset = myRawImage->uvOffset - Time::RealDelta() * Vec2(horizontalSpeed, verticalSpeed);
    // A whole picture either way starts over at 0: 1.02 and -1 both give 0.
    const auto wrapped = [](float value) { return std::abs(value) >= 1 ? 0 : value; };
    myRawImage->uvOffset = {wrapped(offset.x), wrapped(offset.y)};
}

}  // namespace ember
