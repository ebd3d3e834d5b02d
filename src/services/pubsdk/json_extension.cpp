/*
 * Reads members through one guard, so that a missing member or one of the wrong type ends in a
 * default or a missing value.
 */
#include "services/pubsdk/json_extension.h"

#include "platform/core/number_format.h"

namespace ember::PubSDK::JsonExtension {
namespace {

Json MemberOf(const Json& dict, std::string_view key) {
    // Only an object is looked into; whatever else comes in reads as having no members.
    return dict.IsObject() ? dict[key] : Json();
}

}  // namespace

Json ParseObject(std::string_view text) {
    const auto parsed = Json::TryParse(text);
    return parsed && parsed->IsObject() ? *parsed : Json();
}

std::string optString(const Json& dict, std::string_view key, std::string def) {
    const Json member = MemberOf(dict, key);
    if (!member.Exists() || member.IsNull()) return def;
    return member.IsString() ? member.AsString() : member.Dump();
}

int optInt(const Json& dict, std::string_view key, int def) {
    // Goes through text, so that a number and a quoted number take the same path. Text that
    // ParseInt cannot read gives def.
    return ParseInt(optString(dict, key)).value_or(def);
}

Json optJson(const Json& dict, std::string_view key) {
    const Json member = MemberOf(dict, key);
    return member.IsObject() ? member : Json();
}

Json optArray(const Json& dict, std::string_view key) {
    const Json member = MemberOf(dict, key);
    return member.IsArray() ? member : Json();
}

}  // namespace ember::PubSDK::JsonExtension
