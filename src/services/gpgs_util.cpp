/*
 * Signs the player in to the games service and moves the save between the device and one cloud
 * slot. SaveRestore opens the slot and hands over to Upload or Download, which tell the player how
 * it went and finish with the caller's callback. The service answers through callbacks, so the
 * game scene is looked up when the answer arrives and may be gone by then. SaveRestore does not
 * sign in by itself: without an earlier sign-in it reports a failure.
 */
#include "services/gpgs_util.h"

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/record/new_character.h"
#include "game/record/record_json.h"
#include "game/record/save_file.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/host/games_service.h"
#include "platform/scene/time.h"
#include "services/lasting_service.h"
#include "services/leaderboards.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

// Saves are found by this name, so changing it would cut players off from the copies they have.
constexpr const char* kSlot = "Main_UserInfo";

host::GamesService& Games() {
    return host::GamesService::Instance();
}

// An answer may come after the game scene has been left.
void Tell(const char* key) {
    if (const Ref<Gamemanager> game = Gamemanager::Instance()) game->MessageBox->Open_Notice("Notice", key);
}

// The character screen's own test: a copy that it would refuse must not replace a good save.
bool IsWholeRecord(const std::string& text) {
    try {
        // This record is only for the test. Download stores the text itself, not the patched form.
        _CharacterInfo record = RecordFromJson(DecryptSave(text).value_or(""));
        MyInfo::UpdatePatchData(record);
        return IsPlayable(record);
    } catch (const DataError&) {
        return false;
    }
}

void Upload(const GPGSUtil::delegateCloud& done, bool tellSuccess) {
    const int64_t now = Time::LocalTicks();
    // The copy is taken before the commit starts, so progress made while it runs is not in the
    // cloud.
    host::SavedGame copy{"Saved game at " + DateTimeText(now), SecondsSinceMidnight(now),
                         MyInfo::Instance().EncryptedText()};
    Games().Commit(kSlot, std::move(copy), [=](bool committed) {
        if (const Ref<GPGSUtil> util = GPGSUtil::Instance()) util->uploaded = committed;
        // A failure is told even when the caller asked for silence on success.
        if (!committed || tellSuccess) Tell(committed ? "Message_SaveSuccess" : "Message_SaveFail");
        if (committed && MyInfo::Instance().currentCharInfo) {
            // Set after the copy was taken, so the new loadTime reaches the local save but not
            // this cloud copy.
            Record().loadTime = Time::LocalTicks();
            MyInfo::Instance().Save_currentCharInfo();
        }
        done();
    });
}

void Download(const GPGSUtil::delegateCloud& done) {
    Games().ReadSlot(kSlot, [=](const std::optional<host::SavedGame>& copy) {
        const Ref<Gamemanager> game = Gamemanager::Instance();
        // The order protects the local save: the copy is tested first, written second, and the
        // scene changes only if the write succeeded. Without a game scene nothing is written.
        if (!copy || !IsWholeRecord(copy->data)) {
            Tell("Message_NoLoadData");
        } else if (game && MyInfo::Instance().Save_CharacterInfoString(copy->data)) {
            SealSaveFile(true);
            game->GoCharacterSelect();
        } else if (game) {
            // A run of failing saves is told at its first; a load that they stop is told each time.
            Tell("Message_SaveWriteFail");
        }
        done();
    });
}

}  // namespace

Ref<GPGSUtil> GPGSUtil::Instance() {
    return ServiceInUse<GPGSUtil>();
}

void GPGSUtil::OnCreate() {
    if (!TakeOffice(*this)) GetEntity().Destroy();
}

void GPGSUtil::OnStart() {
    if (Instance().Get() != this) return;
    Games().EnableSavedGames();
    SignIn();
}

void GPGSUtil::SignIn() {
    Games().SignIn([self = Ref(this)](bool success) {
        self->IsAuthenticated = success;
        Log::Debug("Signed in as \"{}\"", Games().UserName());
    });
}

void GPGSUtil::WhenSignedIn(std::function<void()> then) {
    // Runs at once when signed in. Otherwise it waits for a new sign-in, and if that fails `then`
    // is dropped without a message.
    if (IsAuthenticated) return then();
    Games().SignIn([self = Ref(this), then = std::move(then)](bool success) {
        if (!success) return;
        self->IsAuthenticated = true;
        then();
    });
}

void GPGSUtil::ShowAchievementUI() {
    WhenSignedIn([] { Games().ShowAchievements(); });
}

void GPGSUtil::ShowLeaderboardUI() {
    WhenSignedIn([] { Games().ShowLeaderboards(); });
}

void GPGSUtil::GetLeaderboardData() {
    leaderboards::LogTopScores(leaderboards::DeepestFloor(), 10);
}

void GPGSUtil::SaveRestore(bool restore, delegateCloud del, bool bSuccesmessge) {
    // Cleared for restores too, so it is true only after a committed upload.
    uploaded = false;
    if (!IsAuthenticated) {
        // The callback runs on the failing paths as well, so a caller that waits for it is not
        // left hanging.
        del();
        return Tell("Message_GoogleFail");
    }
    Games().OpenSlot(kSlot, [=](bool opened) {
        // The current character is checked when the slot answers, not when the call is made, and a
        // restore needs one too.
        if (opened && MyInfo::Instance().currentCharInfo) return restore ? Download(del) : Upload(del, bSuccesmessge);
        Tell(restore ? "Message_NoLoadData" : "Message_SaveFail");
        del();
    });
}

}  // namespace ember
