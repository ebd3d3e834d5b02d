#include "platform/storage/settings.h"

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"

namespace ember {
namespace {

void CheckAgainst(const Json& shipped, const Json& own) {
    if (!shipped.Exists()) own.Fail("no such setting");
    if (own.IsString() != shipped.IsString() || own.IsNumber() != shipped.IsNumber() ||
        own.IsBool() != shipped.IsBool() || own.IsArray() != shipped.IsArray() || own.IsObject() != shipped.IsObject())
        own.Fail("expected a value like " + shipped.Dump());
    if (own.IsObject())
        for (const auto& [key, value] : own.Members()) CheckAgainst(shipped[key], value);
}

struct LoadedSettings {
    LoadedSettings() {
        const std::string path = DataPath("settings.json");
        if (const auto text = ReadFile(path)) {
            const Json own = Json::Parse(*text, path);
            CheckAgainst(json, own);
            json = Json::Merge(json, own);
        }
    }

    Json json = LoadAsset("settings.json");
};

}  // namespace

const Json& Settings() {
    return Global<LoadedSettings>().json;
}

}  // namespace ember
