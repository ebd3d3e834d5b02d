/*
 * Runs the registered checks or picture sheets whose names match, one after another, through the
 * shared RunEach. Every entry gets a new Driver that is gone before the next one starts, so no
 * game state carries over. The verdict comes from the errors logged meanwhile, whether or not the
 * entry threw.
 */
#include <filesystem>

#include "dev/registry.h"
#include "platform/core/log.h"

namespace ember {
namespace {

// Gives every chosen entry a game of its own, and prints how each went.
template <class Entry, class... Extra>
int RunEach(const Arguments& arguments, const DriverOptions& options, const Extra&... extra) {
    int ran = 0;
    for (const auto& [name, entry] : Listed<Entry>::All()) {
        // An empty prefix matches every name.
        if (!name.starts_with(arguments.Text("--only"))) continue;
        // The log's count runs on across entries, so only the difference belongs to this one.
        const int errorsBefore = Log::ErrorCount();
        try {
            Driver driver(options);
            entry.run(driver, extra...);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", name, error.what());
        }
        fmt::print("{}: {}\n", name, Log::ErrorCount() == errorsBefore ? "ok" : "FAILED");
        std::fflush(stdout);
        ++ran;
    }
    // A mistyped name must not pass for a run without failures.
    if (ran == 0) throw DriverError("nothing is named " + arguments.Text("--only"));
    return 0;
}

int RunChecks(const Arguments& arguments) {
    return RunEach<Check>(arguments, arguments.options);
}

int RunGallery(const Arguments& arguments) {
    std::filesystem::create_directories(arguments.Text("folder"));
    DriverOptions options = arguments.options;
    // Sheets set up their own scene, so the first one is not loaded.
    options.emptyScene = true;
    return RunEach<Sheet>(arguments, options, arguments.Text("folder"));
}

const Flag kOnly{"--only", "Only those whose name begins with this"};
const Listed<Verb> kCheck{
    {"check", "Instantiates all content and reports what is missing or unbound", {kOnly}, RunChecks}};
const Listed<Verb> kGallery{
    {"gallery", "Draws labelled contact sheets", {{"folder", "Where the pictures go", "", true}, kOnly}, RunGallery}};

}  // namespace
}  // namespace ember
