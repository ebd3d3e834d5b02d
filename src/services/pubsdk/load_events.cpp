/*
 * Receives the Java half's messages by name, parses their text and calls the handlers of the
 * matching event. Load messages add whether the load succeeded. Show messages add the ad position,
 * which is looked up in InternalHelper because parse takes none from the text.
 */
#include "services/pubsdk/load_events.h"

#include "platform/scene/entity.h"
#include "platform/scene/world.h"
#include "services/lasting_service.h"
#include "services/pubsdk/ad_display.h"
#include "services/pubsdk/json_extension.h"

namespace ember::PAdModule {
namespace {

// A message handler that raises an event about a show.
template <class Event, class... Outcome>
auto ShowMessage(const Event& event, Outcome... outcome) {
    // Holds the event by reference: handlers are added after the constructor has made these
    // functions, and a copy would stay empty.
    return [&event, outcome...](const Message& message) {
        const EventData data = LoadEvents::parse(message.text);
        const int position = InternalHelper::Instance().getPos(data.channel, data.unit);
        // The outcome comes first, as in handler(true, position, data) for onPlaySuccess; onClose
        // has none. A handler must not add to the same event, since that could move the vector
        // under this loop.
        for (const auto& handler : event) handler(outcome..., position, data);
    };
}

auto LoadMessage(const LoadEvents::Event<bool>& event, bool success) {
    return [&event, success](const Message& message) {
        const EventData data = LoadEvents::parse(message.text);
        for (const auto& handler : event) handler(success, data);
    };
}

}  // namespace

LoadEvents& LoadEvents::Instance() {
    Ref<LoadEvents>& instance = Global<Ref<LoadEvents>>();
    if (!instance) instance = CreateLastingEntity(kEntityName).Add<LoadEvents>();
    return *instance;
}

LoadEvents::LoadEvents() {
    Handle("onLoadSuccess", LoadMessage(LoadResultEvent, true));
    Handle("onLoadFail", LoadMessage(LoadResultEvent, false));
    Handle("onStartShow", ShowMessage(ShowEvent));
    Handle("onClose", ShowMessage(CloseEvent));
    Handle("onPlaySuccess", ShowMessage(PlayResultEvent, true));
    Handle("onPlayFail", ShowMessage(PlayResultEvent, false));
}

EventData LoadEvents::parse(const std::string& text) {
    using namespace PubSDK::JsonExtension;
    const Json json = ParseObject(text);
    EventData data;
    // Without "revert" both kinds keep their default, AD; with it, a kind that cannot be read
    // becomes Null.
    if (const Json revert = optJson(json, "revert"); revert.Exists()) {
        data.channel = optString(revert, "channel");
        data.unit = optString(revert, "unit");
        data.type = static_cast<AdType>(optInt(revert, "unitType", -1));
        data.poolType = static_cast<AdType>(optInt(revert, "pool", -1));
    }
    data.code = optInt(json, "code", 0);
    data.message = optString(json, "msg");
    return data;
}

}  // namespace ember::PAdModule
