#include "platform/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace ember {

void ThrowNone(const std::source_location& where) {
    // The function's name ends in "[with T = ember::Hero]".
    std::string_view type = where.function_name();
    if (const size_t at = type.rfind("= "); at != type.npos) type = type.substr(at + 2, type.size() - at - 3);
    throw NoneError("used an empty reference to " + std::string(type));
}

std::string TypeName(const Object& object) {
    const char* mangled = typeid(object).name();
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                       std::free);
    return plain ? plain.get() : mangled;
}

void Lifeline::Release(Lifeline* line) noexcept {
    if (--line->holders == 0) delete line;
}

Object::Object() : lifeline(new Lifeline) {}

Object::~Object() {
    CutReferences();
    Lifeline::Release(lifeline);
}

}  // namespace ember
