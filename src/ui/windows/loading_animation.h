#pragma once

namespace ember {

// The game scene's spinner, which stops every touch. Outside that scene this does nothing.
void ShowLoadingAnimation(bool shown);

}  // namespace ember
