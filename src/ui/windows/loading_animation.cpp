/*
 * Looks the overlay canvas up by name on each call and toggles its spinner.
 */
#include "ui/windows/loading_animation.h"

#include "platform/scene/scenes.h"

namespace ember {

void ShowLoadingAnimation(bool shown) {
    if (const auto canvas = FindEntity("Canvas(Overlay2)")) canvas->Find("LoadingAnimation")->SetActive(shown);
}

}  // namespace ember
