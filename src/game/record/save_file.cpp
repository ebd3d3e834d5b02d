/*
 * Locates the save file, encrypts and decrypts its text, and keeps the flag that says whether
 * saving is on hold. The flag is only stored here; callers have to ask for it before they save.
 */
#include "game/record/save_file.h"

#include "build_settings.h"
#include "platform/scene/world.h"
#include "platform/storage/cipher.h"
#include "platform/storage/data_folder.h"

namespace ember {

namespace {

struct Seal {
    bool sealed = false;
};

}  // namespace

void SealSaveFile(bool sealed) {
    Global<Seal>().sealed = sealed;
}

bool IsSaveFileSealed() {
    return Global<Seal>().sealed;
}

std::string SavePath() {
    return DataPath("Account.dle");
}

std::string EncryptSave(std::string_view json) {
    const std::string vector = SecureRandomBytes(kAesBlockSize);
    return EncodeBase64(vector + EncryptAes(json, kSaveKey, vector));
}

std::optional<std::string> DecryptSave(std::string_view text) {
    const std::optional<std::string> bytes = DecodeBase64(text);
    // The first block is the vector, so 16 bytes or fewer leave nothing to decrypt.
    if (!bytes || bytes->size() <= kAesBlockSize) return {};
    const std::string_view view = *bytes;
    return DecryptAes(view.substr(kAesBlockSize), kSaveKey, view.substr(0, kAesBlockSize));
}

}  // namespace ember
