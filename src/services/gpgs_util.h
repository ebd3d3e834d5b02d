#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace ember {

// The game's door to the games service: the shared sign-in state and the cloud copy of the record.
class GPGSUtil : public Component {
public:
    using delegateCloud = std::function<void()>;

    static Ref<GPGSUtil> Instance();

    void SignIn();
    // Both sign in first if need be.
    void ShowAchievementUI();
    void ShowLeaderboardUI();
    void GetLeaderboardData();

    // A restore replaces the save file and leaves for the character screen. `del` is called exactly once, whatever
    // the outcome.
    void SaveRestore(bool restore, delegateCloud del, bool bSuccesmessge);

    void OnCreate() override;
    void OnStart() override;

    bool IsAuthenticated = false;
    // Whether the last cloud save reached the slot; save-and-quit leaves the game only then.
    bool uploaded = false;

private:
    void WhenSignedIn(std::function<void()> then);
};

}  // namespace ember
