#include "game/record/my_info.h"

#include "game/record/record_json.h"
#include "game/record/save_file.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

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
    if (currentCharInfo) return true;
    if (!FileExists(SavePath())) return false;

    const std::optional<std::string> text = ReadFile(SavePath());
    if (!text) throw UnreadableSave("the file cannot be opened");
    const std::optional<std::string> json = DecryptSave(*text);
    if (!json) throw UnreadableSave("the file cannot be decrypted");
    try {
        currentCharInfo = std::make_unique<_CharacterInfo>(RecordFromJson(*json));
    } catch (const DataError& error) {
        throw UnreadableSave(error.what());
    }
    UpdatePatchData(*currentCharInfo);
    return true;
}

bool MyInfo::Save_currentCharInfo() {
    Log::Debug("Save number {}", ++saveCount);
    return Save_CharacterInfo(Record());
}

bool MyInfo::Save_CharacterInfo(const _CharacterInfo& record) {
    if (IsSaveFileSealed()) return true;
    return Save_CharacterInfoString(EncryptSave(RecordToJson(record)));
}

bool MyInfo::Save_CharacterInfoString(const std::string& text) {
    const std::error_code failure = ReplaceFile(SavePath(), text);
    if (!failure) {
        saveFailureReported = false;
        return true;
    }
    Log::Warning("Could not write {}: {}", SavePath(), failure.message());
    if (!saveFailureReported && onSaveFailed) {
        saveFailureReported = true;
        onSaveFailed();
    }
    return false;
}

std::string MyInfo::EncryptedText() const {
    return EncryptSave(RecordToJson(Record()));
}

}  // namespace ember
