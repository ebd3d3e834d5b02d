/*
 * Moves the one held record between memory and the save file. Loading reads, decrypts, parses and
 * then migrates the text, and a failure to read, decrypt or parse it becomes an UnreadableSave.
 * Saving goes the other way, from Save_currentCharInfo down to Save_CharacterInfoString, which
 * does the writing. HeldSaves counts its living objects in saveHolds and delays only what goes
 * through Save_currentCharInfo; the two calls below that write at once.
 */
#include "game/record/my_info.h"

#include <fmt/format.h>

#include "game/record/record_json.h"
#include "game/record/save_file.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"

namespace ember {

MyInfo& MyInfo::Instance() {
    return Global<MyInfo>();
}

_CharacterInfo& Record() {
    const auto& held = MyInfo::Instance().currentCharInfo;
    if (!held) throw std::logic_error("no player record is held");
    return *held;
}

bool MyInfo::Load_CharacterInfo() {
    // A record already held wins over the file, so a second call cannot discard unsaved play.
    if (currentCharInfo) return true;
    if (!FileExists(SavePath())) return false;

    std::string text;
    if (const std::error_code error = ReadFile(SavePath(), kLargestSave, text)) {
        if (error == std::errc::file_too_large)
            throw UnreadableSave(
                fmt::format("the file holds more than the {} MB of the largest save", kLargestSave >> 20));
        if (error == std::errc::invalid_argument) throw UnreadableSave("the name is not that of a plain file");
        throw UnreadableSave("the file cannot be opened: " + error.message());
    }
    const std::optional<std::string> json = DecryptSave(text);
    if (!json) throw UnreadableSave("the file cannot be decrypted");
    try {
        // The record is assigned only after parsing succeeds, so bad data leaves none held.
        currentCharInfo = std::make_unique<_CharacterInfo>(RecordFromJson(*json));
    } catch (const DataError& error) {
        throw UnreadableSave(error.what());
    }
    UpdatePatchData(*currentCharInfo);
    return true;
}

MyInfo::HeldSaves::~HeldSaves() {
    MyInfo& info = Instance();
    // Only the outermost hold reaches 0 and saves, once, however many saves were asked for
    // meanwhile.
    if (--info.saveHolds == 0 && std::exchange(info.saveWaiting, false)) info.Save_currentCharInfo();
}

bool MyInfo::Save_currentCharInfo() {
    if (saveHolds > 0) {
        saveWaiting = true;
        // True means only that the save is queued; if its write fails later, onSaveFailed is the
        // way to learn of it.
        return true;
    }
    Log::Debug("Save number {}", ++saveCount);
    return Save_CharacterInfo(Record());
}

bool MyInfo::Save_CharacterInfo(const _CharacterInfo& record) {
    if (IsSaveFileSealed()) return true;
    return Save_CharacterInfoString(EncryptSave(RecordToJson(record)));
}

bool MyInfo::Save_CharacterInfoString(const std::string& text) {
    std::error_code failure = ReplaceFile(SavePath(), text);
    // The record in memory is all that is left of a folder removed in play: keep it rather than lose the hero.
    if (failure == std::errc::no_such_file_or_directory && RemakeDataFolder()) {
        Log::Warning("The data folder was removed while the game ran; it is made again");
        failure = ReplaceFile(SavePath(), text);
    }
    if (!failure) {
        // A success ends the run of failures, so the next failure is reported anew.
        saveFailureReported = false;
        return true;
    }
    Log::Warning("Could not write {}: {}", SavePath(), failure.message());
    if (!saveFailureReported && onSaveFailed) {
        // Set before the call, so that a failing save made from inside the callback does not call
        // it again.
        saveFailureReported = true;
        onSaveFailed();
    }
    return false;
}

std::string MyInfo::EncryptedText() const {
    return EncryptSave(RecordToJson(Record()));
}

}  // namespace ember
