#pragma once

#include <string>

#include "platform/scene/component.h"

namespace ember {

class StoreVersionInfo : public Component {
public:
    // The slack keeps 1.3 - 1.2, which is a hair below 0.1 in floats, from counting as up to date.
    bool NeedUpdate() const { return fPlayStoreMajorVersion - fAppMajorVersion >= 0.1f - 1e-4f; }

    float fPlayStoreMajorVersion = 0;
    float fAppMajorVersion = 0;
    std::string storePage;
};

}  // namespace ember
