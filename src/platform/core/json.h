#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/color.h"

namespace ember {

// Missing or malformed data. The message names the file and the key.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest text that Json::Parse reads; the game writes none near it.
inline constexpr size_t kLargestJsonText = 16 << 20;

// A read-only view of one value in a parsed document; cheap to copy, and it keeps the document alive.
// Looking up what is not there gives a missing value; reading a missing or mistyped value throws DataError.
class Json {
public:
    Json() = default;
    // Comments are allowed. `source` names the text in errors.
    static Json Parse(std::string_view text, std::string source);
    static std::optional<Json> TryParse(std::string_view text, std::string source = "text");
    // `base` with `overlay` laid over it: objects merge member by member, null removes, the rest replaces.
    static Json Merge(const Json& base, const Json& overlay);

    bool Exists() const { return node != nullptr; }
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Has(std::string_view key) const { return (*this)[key].Exists(); }
    Json operator[](std::string_view key) const;
    Json operator[](size_t index) const;
    Json operator[](int index) const { return (*this)[static_cast<size_t>(index)]; }
    // Of an array or object; otherwise 0.
    size_t Size() const;
    // In the order written. A missing value has none.
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string, Json>> Members() const;

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    // An array of that many numbers, or one number for all.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    // "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
    Color AsColor() const;
    std::vector<std::string> AsStrings() const;
    // The position of this string among `names`.
    int AsChoice(std::initializer_list<std::string_view> names) const;

    // The member's value, or the fallback when there is no such member.
    bool Get(std::string_view key, bool fallback) const;
    int Get(std::string_view key, int fallback) const;
    int64_t Get(std::string_view key, int64_t fallback) const;
    float Get(std::string_view key, float fallback) const;
    double Get(std::string_view key, double fallback) const;
    std::string Get(std::string_view key, const char* fallback) const;
    std::string Get(std::string_view key, const std::string& fallback) const;
    Vec2 Get(std::string_view key, Vec2 fallback) const;
    Vec3 Get(std::string_view key, Vec3 fallback) const;
    Color Get(std::string_view key, Color fallback) const;

    // Throws on any other member, so that a misspelt key is noticed.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;
    // Throws a DataError about this value.
    [[noreturn]] void Fail(std::string_view problem) const;
    std::string Dump() const;

private:
    struct Document;
    Json Child(const void* child) const;
    void ReadFloats(float* out, size_t count) const;

    std::shared_ptr<const Document> document;
    const void* node = nullptr;
    // For a missing value: the nearest value that exists, and the way on from it.
    const void* holder = nullptr;
    std::string missingPath;
};

}  // namespace ember
