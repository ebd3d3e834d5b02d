#pragma once

#include <string>

#include "services/pubsdk/ad_items.h"

namespace ember::PAdModule::VideoEvents {

// Counts a watched video on the day of the game's latest start, and reports each milestone once per installation.
void checkIsVideoLiker(std::string channel, AdType pool);

}  // namespace ember::PAdModule::VideoEvents
