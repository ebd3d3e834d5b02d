#pragma once

#include <exception>

namespace ember {

class Component;

// Logs the exception in flight as an error of that component (which may be null).
void ReportFailure(const Component* component, const char* during);

// Runs game code on the platform's behalf: whatever it throws is logged, and the frame goes on.
template <class Action>
void Guarded(const Component* component, const char* during, Action&& action) {
    try {
        action();
    } catch (const std::exception&) {
        ReportFailure(component, during);
    }
}

}  // namespace ember
