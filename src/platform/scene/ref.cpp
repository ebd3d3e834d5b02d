/*
 * Keeps the bookkeeping behind weak references and words the errors they throw. Each object shares
 * a counted Lifeline with its references: the object's destructor marks it dead and gives up its
 * own hold, and whoever lets go last deletes it. The throwing helpers turn a function's full name
 * and a source path into a readable message.
 */
#include "platform/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

#include <fmt/format.h>

namespace ember {

namespace {

std::string_view HeldType(std::string_view function) {
    // In "[with T = ember::Hero]" the last "= " is at 8, so the 11 characters from 10 on are kept,
    // without the closing bracket.
    if (const size_t at = function.rfind("= "); at != function.npos)
        return function.substr(at + 2, function.size() - at - 3);
    return function;
}

// From the source folder down, as a reader finds the file.
std::string_view SourcePath(std::string_view file) {
    for (const std::string_view top : {"/src/", "/tools/", "/tests/"})
        if (const size_t at = file.rfind(top); at != file.npos) return file.substr(at + 1);
    return file;
}

}  // namespace

void ThrowNone(std::string_view function) {
    throw NoneError("used an empty reference to " + std::string(HeldType(function)));
}

void ThrowNotFound(const Lookup& lookup, std::string_view function) {
    const std::string where = fmt::format("{}:{}", SourcePath(lookup.file), lookup.line);
    if (lookup.sought.empty())
        throw NoneError(fmt::format("used an empty reference to {}, found at {}", HeldType(function), where));
    throw NoneError(fmt::format("found nothing at {}, sought at {}", lookup.sought, where));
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
    // References may outlive the object, so they must test as none before its own hold, the 1 that
    // `holders` starts at, is given up.
    CutReferences();
    Lifeline::Release(lifeline);
}

}  // namespace ember
