#pragma once

#include "platform/scene/component.h"

namespace ember {

// Credits the real-money products.
class IAP : public Component {
public:
    static Ref<IAP> Instance();
};

}  // namespace ember
