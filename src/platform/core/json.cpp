#include "platform/core/json.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace ember {
namespace {

using Node = nlohmann::ordered_json;

// Copying and printing a document recurse, so a hostile text must not nest without end.
constexpr int kMaxDepth = 64;

const Node& At(const void* node) {
    return *static_cast<const Node*>(node);
}

// Paths are only worked out for an error, which keeps every good lookup cheap.
bool FindPath(const Node& from, const Node* target, std::string& path) {
    if (&from == target) return true;
    if (!from.is_structured()) return false;
    for (const auto& entry : from.items()) {
        if (!FindPath(entry.value(), target, path)) continue;
        path.insert(0, from.is_array() ? "[" + entry.key() + "]" : "." + entry.key());
        return true;
    }
    return false;
}

bool NestsTooDeep(const Node& node, int depth) {
    if (!node.is_structured()) return false;
    return depth > kMaxDepth ||
           std::any_of(node.begin(), node.end(), [&](const Node& child) { return NestsTooDeep(child, depth + 1); });
}

}  // namespace

struct Json::Document {
    Node root;
    std::string source;
};

Json Json::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    try {
        document->root = Node::parse(text, nullptr, true, true);
    } catch (const Node::exception& error) {
        throw DataError(fmt::format("{}: {}", document->source, error.what()));
    }
    if (NestsTooDeep(document->root, 0)) throw DataError(document->source + ": nested too deeply");
    Json json;
    json.node = &document->root;
    json.document = std::move(document);
    return json;
}

std::optional<Json> Json::TryParse(std::string_view text, std::string source) {
    try {
        return Parse(text, std::move(source));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

Json Json::Merge(const Json& base, const Json& overlay) {
    if (!base.Exists()) return overlay;
    if (!overlay.Exists()) return base;
    auto document = std::make_shared<Document>();
    document->root = At(base.node);
    document->root.merge_patch(At(overlay.node));
    document->source = overlay.document->source;
    Json json;
    json.node = &document->root;
    json.document = std::move(document);
    return json;
}

bool Json::IsNull() const {
    return node && At(node).is_null();
}
bool Json::IsBool() const {
    return node && At(node).is_boolean();
}
bool Json::IsNumber() const {
    return node && At(node).is_number();
}
bool Json::IsInteger() const {
    return node && At(node).is_number_integer();
}
bool Json::IsString() const {
    return node && At(node).is_string();
}
bool Json::IsArray() const {
    return node && At(node).is_array();
}
bool Json::IsObject() const {
    return node && At(node).is_object();
}

Json Json::Child(const void* child) const {
    Json json;
    json.document = document;
    json.node = child;
    if (!child) json.holder = node ? node : holder;
    return json;
}

Json Json::operator[](std::string_view key) const {
    if (IsObject()) {
        for (const auto& [name, value] : At(node).get_ref<const Node::object_t&>())
            if (name == key) return Child(&value);
    }
    Json missing = Child(nullptr);
    missing.missingPath.append(missingPath).append(".").append(key);
    return missing;
}

Json Json::operator[](size_t index) const {
    if (IsArray() && index < Size()) return Child(&At(node)[index]);
    Json missing = Child(nullptr);
    missing.missingPath = fmt::format("{}[{}]", missingPath, index);
    return missing;
}

size_t Json::Size() const {
    return IsArray() || IsObject() ? At(node).size() : 0;
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (!node) return items;
    if (!IsArray()) Fail("expected an array");
    for (const Node& item : At(node)) items.push_back(Child(&item));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (!node) return members;
    if (!IsObject()) Fail("expected an object");
    for (const auto& [name, value] : At(node).get_ref<const Node::object_t&>())
        members.emplace_back(name, Child(&value));
    return members;
}

bool Json::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return At(node).get<bool>();
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) Fail("out of range");
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    if (IsInteger()) {
        if (At(node).is_number_unsigned() && !std::in_range<int64_t>(At(node).get<uint64_t>())) Fail("out of range");
        return At(node).get<int64_t>();
    }
    const double value = AsDouble();
    if (value != std::trunc(value) || std::abs(value) > 9e18) Fail("expected a whole number");
    return static_cast<int64_t>(value);
}

float Json::AsFloat() const {
    const double value = AsDouble();
    if (std::abs(value) > std::numeric_limits<float>::max()) Fail("out of range");
    return static_cast<float>(value);
}

double Json::AsDouble() const {
    if (!IsNumber()) Fail("expected a number");
    return At(node).get<double>();
}

const std::string& Json::AsString() const {
    if (!IsString()) Fail("expected a text");
    return At(node).get_ref<const std::string&>();
}

void Json::ReadFloats(float* out, size_t count) const {
    if (!IsNumber() && !(IsArray() && Size() == count)) Fail(fmt::format("expected {} numbers", count));
    for (size_t i = 0; i < count; ++i) out[i] = IsNumber() ? AsFloat() : (*this)[i].AsFloat();
}

Vec2 Json::AsVec2() const {
    float v[2];
    ReadFloats(v, 2);
    return {v[0], v[1]};
}

Vec3 Json::AsVec3() const {
    float v[3];
    ReadFloats(v, 3);
    return {v[0], v[1], v[2]};
}

Vec4 Json::AsVec4() const {
    float v[4];
    ReadFloats(v, 4);
    return {v[0], v[1], v[2], v[3]};
}

Color Json::AsColor() const {
    if (IsArray()) {
        const Vec4 v = Size() == 4 ? AsVec4() : Vec4(AsVec3(), 1);
        return {v.r, v.g, v.b, v.a};
    }
    const auto color = IsString() ? Color::Parse(AsString()) : std::nullopt;
    if (!color) Fail("expected a colour");
    return *color;
}

std::vector<std::string> Json::AsStrings() const {
    std::vector<std::string> strings;
    for (const Json& item : Items()) strings.push_back(item.AsString());
    return strings;
}

int Json::AsChoice(std::initializer_list<std::string_view> names) const {
    const auto found = std::find(names.begin(), names.end(), AsString());
    if (found == names.end()) Fail(fmt::format("expected one of: {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

namespace {

template <class Value, class Read>
Value MemberOr(const Json& member, const Value& fallback, Read read) {
    return member.Exists() ? (member.*read)() : fallback;
}

}  // namespace

bool Json::Get(std::string_view key, bool fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsBool);
}
int Json::Get(std::string_view key, int fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsInt);
}
int64_t Json::Get(std::string_view key, int64_t fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsInt64);
}
float Json::Get(std::string_view key, float fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsFloat);
}
double Json::Get(std::string_view key, double fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsDouble);
}
std::string Json::Get(std::string_view key, const char* fallback) const {
    return Get(key, std::string(fallback));
}
std::string Json::Get(std::string_view key, const std::string& fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsString);
}
Vec2 Json::Get(std::string_view key, Vec2 fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsVec2);
}
Vec3 Json::Get(std::string_view key, Vec3 fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsVec3);
}
Color Json::Get(std::string_view key, Color fallback) const {
    return MemberOr((*this)[key], fallback, &Json::AsColor);
}

void Json::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : Members())
        if (std::find(keys.begin(), keys.end(), name) == keys.end()) value.Fail("unknown key");
}

void Json::Fail(std::string_view problem) const {
    if (!document) throw DataError(fmt::format("no data: {}", problem));
    std::string path;
    FindPath(document->root, static_cast<const Node*>(node ? node : holder), path);
    path += missingPath;
    if (path.starts_with('.')) path.erase(0, 1);
    throw DataError(fmt::format("{}: {}{}{}{}", document->source, path, path.empty() ? "" : ": ",
                                node ? "" : "missing, ", problem));
}

std::string Json::Dump() const {
    return node ? At(node).dump(-1, ' ', false, Node::error_handler_t::replace) : "null";
}

}  // namespace ember
