#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The way to a phone's Java side, here answered by local services. Calls go out by class and method name; answers
// come back in a later frame, as messages to named entities.
namespace ember::host {

using JavaValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>>;
using JavaArguments = std::vector<JavaValue>;

class JavaClass {
public:
    // Throws for an unknown method, or for arguments that it does not take.
    JavaValue CallStatic(const std::string& method, const JavaArguments& arguments = {}) const;

protected:
    JavaClass() = default;
    JavaClass(const JavaClass&) = delete;
    ~JavaClass() = default;

    // Each argument of the member function is one of JavaValue's types, and so is its result if it has one.
    template <class Self, class Result, class... Parameters>
    void Offer(std::string name, Result (Self::*method)(Parameters...)) {
        methods[std::move(name)] = [self = static_cast<Self*>(this), method](const JavaArguments& arguments) {
            const auto call = [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
                return (self->*method)(std::get<std::remove_cvref_t<Parameters>>(arguments.at(kIndex))...);
            };
            if constexpr (std::is_void_v<Result>)
                return call(std::index_sequence_for<Parameters...>()), JavaValue();
            else
                return JavaValue(call(std::index_sequence_for<Parameters...>()));
        };
    }

private:
    std::map<std::string, std::function<JavaValue(const JavaArguments&)>> methods;
};

// None when the class is out of reach.
const JavaClass* FindJavaClass(std::string_view name);

}  // namespace ember::host
