/*
 * Builds the command line from the registered verbs, runs the one that was chosen and turns its
 * outcome into the exit status. Each verb becomes a subcommand with its own flags and the shared
 * ones, and parsing writes straight into that verb's Arguments.
 */
#include <CLI/CLI.hpp>

#include "dev/registry.h"
#include "platform/app/crash_report.h"
#include "platform/core/log.h"

namespace {

using namespace ember;

// The parser keeps references to these options, so they must outlive the parse.
void AddSharedFlags(CLI::App& command, DriverOptions& options) {
    command.add_option("--save-dir", options.saveDir, "The data folder (default: a new temporary one)");
    command.add_option("--seed", options.seed, "The seed of every roll");
    command.add_option("--lang", options.lang, "The system's language: a locale (de) or a text code (GR)");
    command.add_option_function<std::string>(
        "--size",
        [&options](const std::string& text) {
            IVec2& size = options.size;
            // Both numbers must be there and be at least 1: "1280x720" passes, while "1280" and
            // "0x720" are refused.
            if (std::sscanf(text.c_str(), "%dx%d", &size.x, &size.y) != 2 || size.x < 1 || size.y < 1)
                throw CLI::ValidationError("--size", "expected WxH");
        },
        "The screen's size, as WxH");
}

}  // namespace

int main(int argc, char** argv) {
    ReportCrashes();
    CLI::App app("Emberdelve on a simulated clock, with another hand on the controls.", "emberdelve-dev");
    app.require_subcommand(1)->failure_message(CLI::FailureMessage::help);
    // A map, because its entries stay in place as others are added, and the parser holds
    // references into them.
    std::map<std::string, Arguments> arguments;
    for (const auto& [name, verb] : Listed<Verb>::All()) {
        CLI::App& command = *app.add_subcommand(name, verb.help);
        for (const Flag& flag : verb.flags) {
            // Starts as the fallback's text, which stays when the flag isn't given and is also
            // what the help shows as the default. Numbers are kept as text too; the checks below
            // merely refuse what doesn't parse.
            std::string& value = arguments[name].values[flag.name] = flag.fallback.text;
            CLI::Option& option = *command.add_option(flag.name, value, flag.help);
            option.required(flag.required)->capture_default_str();
            if (flag.fallback.kind == Fallback::Kind::Whole)
                option.check(CLI::TypeValidator<int>(""))->type_name("INT");
            if (flag.fallback.kind == Fallback::Kind::Real)
                option.check(CLI::TypeValidator<double>(""))->type_name("FLOAT");
        }
        AddSharedFlags(command, arguments[name].options);
    }
    // Returns from main on a wrong command line, and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    const CLI::App& command = *app.get_subcommands().front();
    const std::string chosen = command.get_name();
    // Notes which shared flags were really given, since a value alone can't be told from its
    // default.
    for (const char* shared : {"--save-dir", "--seed", "--lang", "--size"}) {
        if (command.count(shared) > 0) arguments[chosen].sharedGiven.insert(shared);
    }
    int status = 0;
    try {
        status = Listed<Verb>::All().at(chosen).run(arguments[chosen]);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // A verb that returns 0 still ends with status 1 if an error was logged, which includes an
    // exception caught above.
    return status != 0 ? status : Log::ErrorCount() > 0;
}
