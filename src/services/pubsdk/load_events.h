#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "services/pubsdk/ad_items.h"

namespace ember::PAdModule {

struct EventData {
    std::string channel;
    std::string unit;
    AdType type = AdType::AD;
    AdType poolType = AdType::AD;
    int code = 0;
    std::string message;
};

// Turns the Java half's ad messages into events. Handlers run in the order of adding, and a position is that of the
// unit's latest show.
class LoadEvents : public Component {
public:
    static constexpr const char* kEntityName = "__dynamic_event__";

    // Made on first use.
    static LoadEvents& Instance();
    // A garbled text gives an event that names no unit.
    static EventData parse(const std::string& text);

    LoadEvents();

    template <class... Arguments>
    using Event = std::vector<std::function<void(Arguments..., const EventData&)>>;
    Event<bool> LoadResultEvent;
    Event<int> ShowEvent;
    Event<int> CloseEvent;
    Event<bool, int> PlayResultEvent;
};

}  // namespace ember::PAdModule
