#pragma once

#include <map>
#include <string>

namespace ember::host {

enum class Fault { None, Fail, Garbage, Silent };

// How the local services misbehave, for tests. Each is looked at when the answer is due, not when it is asked for.
struct FaultPlan {
    bool javaMissing = false;
    Fault adConfig = Fault::None;
    std::map<std::string, Fault> adLoad;  // by unit id
    Fault adShow = Fault::None;
    Fault storeAnswer = Fault::None;  // with Silent the order is paid, but the game never hears of it
    Fault signIn = Fault::None;
    Fault cloudOpen = Fault::None;
    Fault cloudTransfer = Fault::None;
    Fault scores = Fault::None;
};

FaultPlan& Faults();

}  // namespace ember::host
