#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ember::PAdModule {

// The ad module's own log, which is off unless a developer switches it on: Global<LogHelper>().
struct LogHelper {
    using Arguments = std::initializer_list<std::string_view>;

    // "{0}" stands for the first argument.
    static void logI(std::string_view format, Arguments arguments = {});
    static void logE(std::string_view message);
    // This form is written even while the log is off.
    static void logE(std::string_view format, Arguments arguments);

    bool openLog = false;
    bool useSDKLog = false;  // lines go to the Java half instead
};

// For logging a configuration, or one of its units: hides the third of the fields that "|" separates.
std::string MaskAppKeys(std::string_view text);

}  // namespace ember::PAdModule
