/*
 * Runs commands from a file or standard input, one a line, against a single driver, so each
 * command finds the game as the one before left it. A line's first word picks the handler from the
 * listed script commands, and the rest reaches it as one trimmed string. The first line that
 * throws is logged with its number and ends the script with status 1.
 */
#include <fstream>
#include <iostream>

#include "dev/registry.h"
#include "platform/core/log.h"
#include "platform/core/number_format.h"

namespace ember {
namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

void RunLine(Driver& driver, const std::string& line) {
    // With no blank in the line the gap is its size, so the rest is empty; "wait 2" has its gap at
    // 4 and gives "wait" and "2".
    const size_t gap = std::min(line.find_first_of(" \t"), line.size());
    const auto command = Listed<ScriptCommand>::All().find(line.substr(0, gap));
    if (command == Listed<ScriptCommand>::All().end()) throw DriverError("no such command");
    command->second.run(driver, Trimmed(line.substr(gap)));
}

int RunScript(const Arguments& arguments) {
    const std::string& path = arguments.Text("file");
    std::ifstream file;
    if (path != "-") file.open(path);
    std::istream& input = path == "-" ? std::cin : file;
    if (!input) throw DriverError("cannot read " + path);

    Driver driver(arguments.options);
    std::string line;
    // Blank lines and # lines count too, so the number logged matches the file's own.
    for (int number = 1; std::getline(input, line); ++number) {
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine(driver, line);
        } catch (const std::exception& error) {
            Log::Error("line {}: {}: {}", number, line, error.what());
            return 1;
        }
        // Output must not sit in the buffer while the next line is awaited, as when the script is
        // piped in.
        std::fflush(stdout);
    }
    return 0;
}

void WaitCommand(Driver& driver, const std::string& rest) {
    const auto seconds = ParseFloat(rest);
    if (!seconds) throw DriverError("expected seconds");
    driver.Wait(*seconds);
}

const Listed<Verb> kScript{{"script",
                            "Starts at the logo and runs commands, one a line",
                            {{"file", "The script; - is standard input", "", true}},
                            RunScript}};
const Listed<ScriptCommand> kWait{{"wait", WaitCommand}};
const Listed<ScriptCommand> kShot{{"shot", [](Driver& driver, const std::string& path) { driver.Shot(path); }}};
const Listed<ScriptCommand> kRestart{{"restart", [](Driver& driver, const std::string&) { driver.Restart(); }}};

}  // namespace
}  // namespace ember
