#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ember::ui {

// The handlers of one event of a control.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { handlers.push_back(std::move(handler)); }
    void Set(Handler handler) { handlers = {std::move(handler)}; }
    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }

    void operator()(Args... args) const {
        // A copy, because a handler may bind the control anew.
        for (const Handler& handler : std::vector(handlers)) handler(args...);
    }

private:
    std::vector<Handler> handlers;
};

}  // namespace ember::ui
