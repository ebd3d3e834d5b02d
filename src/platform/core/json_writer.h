#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ember {

class Decimal;

// Writes compact JSON with members in the order given. Floats read back exactly; those not finite become 0.
class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key);

    JsonWriter& Value(bool value);
    JsonWriter& Value(int value);
    JsonWriter& Value(int64_t value);
    JsonWriter& Value(float value);
    JsonWriter& Value(double value);
    JsonWriter& Value(const Decimal& value);
    JsonWriter& Value(std::string_view value);
    JsonWriter& Value(const char* value) { return Value(std::string_view(value)); }
    // Text that is JSON already.
    JsonWriter& Raw(std::string_view json);

    template <class T>
    JsonWriter& Member(std::string_view key, const T& value) {
        return Key(key).Value(value);
    }

    const std::string& Text() const { return text; }

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);

    std::string text;
    bool needsComma = false;
};

}  // namespace ember
