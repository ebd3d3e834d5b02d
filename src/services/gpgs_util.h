#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace ember {

// The game's door to the games service: the shared sign-in state and the cloud copy of the record.
class GPGSUtil : public Component {
public:
    using delegateCloud = std::function<void()>;

    static Ref<GPGSUtil> Instance();

    // `del` is called exactly once, whatever the outcome.
    void SaveRestore(bool restore, delegateCloud del, bool bSuccesmessge);
    void GetLeaderboardData();

    bool IsAuthenticated = false;
};

}  // namespace ember
