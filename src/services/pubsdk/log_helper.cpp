/*
 * Fills a line's placeholders and sends it to one of two outputs: the Java half while useSDKLog is
 * set, else the platform log. The switches are read from the shared LogHelper at each call, so a
 * change takes effect with the next line.
 */
#include "services/pubsdk/log_helper.h"

#include "platform/core/log.h"
#include "platform/core/number_format.h"
#include "platform/scene/world.h"
#include "services/pubsdk/plat.h"

namespace ember::PAdModule {
namespace {

void Write(Log::Level level, const std::string& line) {
    if (Global<LogHelper>().useSDKLog)
        PlatManager::CurrentPlat().log(line);
    else
        Log::Write(level, line);
}

}  // namespace

void LogHelper::logI(std::string_view format, Arguments arguments) {
    if (Global<LogHelper>().openLog) Write(Log::Level::Info, FillText(format, arguments));
}

void LogHelper::logE(std::string_view message) {
    if (Global<LogHelper>().openLog) logE(message, {});
}

// A warning, since what it reports is the other side's fault and no defect of the game.
void LogHelper::logE(std::string_view format, Arguments arguments) {
    Write(Log::Level::Warning, FillText(format, arguments));
}

// Counts the bars since the last quote, so each quoted unit starts again at field 0: "a|b|c|d"
// becomes "a|b|***|d". A closing quote resets the count before it is copied, and so survives even
// right after a masked field.
std::string MaskAppKeys(std::string_view text) {
    constexpr int kKeyField = 2;
    std::string masked;
    int field = 0;
    for (const char c : text) {
        if (c == '"') field = 0;
        if (c == '|')
            masked += ++field == kKeyField ? "|***" : "|";
        else if (field != kKeyField)
            masked += c;
    }
    return masked;
}

}  // namespace ember::PAdModule
