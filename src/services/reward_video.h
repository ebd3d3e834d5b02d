#pragma once

#include <functional>

namespace ember {

// Plays the rewarded video of that ad position. A player who has bought off the ads gets `true` at once.
void OfferRewardVideo(int position, std::function<void(bool)> earned);

}  // namespace ember
