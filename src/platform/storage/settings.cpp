#include "platform/storage/settings.h"

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"

namespace ember {
namespace {

// A number is read the way the shipped one is: whole where that is whole, in single precision otherwise, and never
// below zero where that is not.
void CheckRange(const Json& shipped, const Json& own) {
    if (shipped.IsInteger())
        own.AsInt();
    else
        own.AsFloat();
    if (own.AsDouble() < 0 && shipped.AsDouble() >= 0) own.Fail("expected no less than 0");
}

void CheckAgainst(const Json& shipped, const Json& own) {
    if (!shipped.Exists()) own.Fail("no such setting");
    if (own.IsString() != shipped.IsString() || own.IsNumber() != shipped.IsNumber() ||
        own.IsBool() != shipped.IsBool() || own.IsArray() != shipped.IsArray() || own.IsObject() != shipped.IsObject())
        own.Fail("expected a value like " + shipped.Dump());
    if (own.IsNumber()) CheckRange(shipped, own);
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
