#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

// Lines go to standard error. An error means a defect: tests and the dev tool fail on any.
// What a player's machine may well do to us (a full disk, a bad reply) is a warning.
namespace ember::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);
int ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// While one lives, lines are kept here instead of being printed or counted.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> others;

private:
    Capture* outer;
};

}  // namespace ember::Log
