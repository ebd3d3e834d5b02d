/*
 * Walks the registered window tours with a Driver and looks for interface faults at each stop.
 * TakeTours is the shared core: it restarts the driver for each tour, logs the faults found at a
 * stop, then hands the stop's name to a callback that may take a picture, measure the text or do
 * nothing. The survey, the single tour, the text sizes, the check and the sheet differ in that
 * callback and in the driver's language and size. Faults go to the log, not into return values.
 */
#include "dev/window_tour.h"

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <set>

#include "content/content.h"
#include "dev/contact_sheet.h"
#include "dev/interface_audit.h"
#include "game/text/languages.h"
#include "platform/core/log.h"
#include "platform/render/display.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

using Look = std::function<void(const std::string& name)>;

// Reports what is missing or does not fit at every stop.
void TakeTours(Driver& driver, const std::string& only, const Look& look) {
    const DriverOptions& options = driver.Options();
    // Lasts for one call: a fault met at several stops or in several tours is logged once, under
    // the first stop that showed it. A further call, for another language or size, starts empty
    // and logs it again.
    std::set<std::string> reported;
    for (const auto& [tourName, tour] : Listed<WindowTour>::All()) {
        // A prefix, not a whole name; the empty string begins every name and so takes all the
        // tours.
        if (!tourName.starts_with(only)) continue;
        driver.Restart();
        if (options.emptyScene) Scenes::Load(kFirstScene);
        // Sightseer has already waited out the stop's settling time when this runs, so the checks
        // and `look` meet the same settled window. The lambda refers to locals of this loop, so a
        // tour must not keep its Sightseer after `run` returns.
        tour.run(driver, Sightseer(driver, [&](const std::string& stop) {
                     const std::string name = tour.name + "-" + stop;
                     for (const auto& faults : {ContentFaults(), LayoutFaults(), NameClashes()}) {
                         for (const std::string& fault : faults) {
                             if (reported.insert(fault).second)
                                 Log::Error("{} ({}, {}x{}): {}", name, options.lang, options.size.x, options.size.y,
                                            fault);
                         }
                     }
                     // Told, not failed: some windows are still for fingers alone.
                     for (const std::string& fault : KeyFaults()) {
                         // Shares the set with the errors above, so a text already logged as an
                         // error does not come back as a warning.
                         if (reported.insert(fault).second) Log::Warning("{}: {}", name, fault);
                     }
                     look(name);
                 }));
    }
}

// Averages each block of 2x2 pixels into one. An odd last column or row is dropped: a width of
// 1281 gives 640, and the furthest column read is 2 * 639 + 1 = 1279.
Bitmap Halved(const Bitmap& picture) {
    Bitmap half(picture.width / 2, picture.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            half.Set(x, y,
                     (picture.At(2 * x, 2 * y) + picture.At(2 * x + 1, 2 * y) + picture.At(2 * x, 2 * y + 1) +
                      picture.At(2 * x + 1, 2 * y + 1)) *
                         0.25f);
        }
    }
    return half;
}

void Survey(const DriverOptions& options, const std::string& only, const std::string& folder) {
    Driver driver(options);
    if (folder.empty()) return TakeTours(driver, only, [](const std::string&) {});

    constexpr int kColumns = 3;
    std::vector<std::pair<std::string, Bitmap>> pictures;
    // The pictures wait in memory until the last tour is over, halved to a quarter of their
    // pixels; the sheet is put together afterwards.
    TakeTours(driver, only,
              [&](const std::string& name) { pictures.emplace_back(name, Halved(driver.GetDisplay().Capture())); });
    // The cell has to match what Halved returns: 1680x720 gives cells of 840x360.
    ContactSheet sheet(driver, options.size / 2, kColumns);
    for (const auto& [name, picture] : pictures) sheet.Add(picture, name);
    // Language and size are in the name so that the runs of one survey do not overwrite each
    // other, as in windows-EN-1280x960.png.
    sheet.Save(fmt::format("{}/windows-{}-{}x{}.png", folder, options.lang, options.size.x, options.size.y));
}

constexpr const char* kSurveyedLanguages[] = {"EN", "GR", "RU", "TH", "JP"};

// In the five languages at 4:3 and 21:9, or in the language and at the size that the command line gives.
int RunSurvey(const Arguments& arguments) {
    DriverOptions options = arguments.options;
    std::vector<std::string> languages(std::begin(kSurveyedLanguages), std::end(kSurveyedLanguages));
    // Each option given replaces its whole list: ten surveys by default, two with --lang, five
    // with --size, one with both.
    if (arguments.sharedGiven.contains("--lang")) languages = {options.lang};
    std::vector<IVec2> sizes{IVec2(1280, 960), IVec2(1680, 720)};
    if (arguments.sharedGiven.contains("--size")) sizes = {options.size};
    for (const std::string& language : languages) {
        for (const IVec2& size : sizes) {
            options.lang = language;
            options.size = size;
            Survey(options, arguments.Text("--only"), arguments.Text("folder"));
        }
    }
    return 0;
}

// The name works as a prefix here too: "map" would draw both a tour "map" and a tour "map-legend".
int RunTour(const Arguments& arguments) {
    Driver driver(arguments.options);
    TakeTours(driver, arguments.Text("name"),
              [&](const std::string& name) { driver.Shot(arguments.Text("folder") + "/" + name + ".png"); });
    return 0;
}

// The smallest letters of every stop, in pixels at the driver's size, and those below the threshold.
int RunTextSizes(const Arguments& arguments) {
    Driver driver(arguments.options);
    const float threshold = arguments.Float("--under");
    TakeTours(driver, arguments.Text("--only"), [&](const std::string& name) {
        std::vector<TextSize> sizes = TextSizes();
        // Skips a stop without text, and keeps front() below off an empty list.
        if (sizes.empty()) return;
        // Ascending order serves twice: the front is the smallest, and the first `small` entries
        // are exactly those under the threshold. With 9, 10.5, 11 and 14 against 11, two are
        // listed, as 11 itself is not under.
        std::ranges::sort(sizes, {}, &TextSize::pixels);
        const auto small = std::ranges::count_if(sizes, [&](const TextSize& size) { return size.pixels < threshold; });
        fmt::print("{}: smallest {:.1f} px, {} of {} under {:g}\n", name, sizes.front().pixels, small, sizes.size(),
                   threshold);
        for (const TextSize& size : sizes | std::views::take(small))
            fmt::print("    {:5.1f}  {}  \"{}\"\n", size.pixels, size.path, size.text.substr(0, 40));
    });
    return 0;
}

void DrawWindows(Driver& driver, const std::string& folder) {
    TakeTours(driver, "", [&](const std::string& name) { driver.Shot(folder + "/" + name + ".png"); });
}

// In every language, at the driver's size.
void CheckWindows(Driver& driver) {
    const std::string own = driver.Options().lang;
    for (const GameLanguage& language : kLanguages) {
        driver.SetLanguage(std::string(language.code));
        // Nothing to do at a stop, as TakeTours itself logs the faults.
        TakeTours(driver, "", [](const std::string&) {});
    }
    // The driver belongs to the caller, so it goes back in its first language and restarted,
    // without the last tour's windows.
    driver.SetLanguage(own);
    driver.Restart();
}

// Nothing here reads these constants: constructing them is what lists the functions under their
// names.
const Listed<Check> kCheck{{"windows", CheckWindows}};
const Listed<Sheet> kSheet{{"windows", DrawWindows}};
const Listed<Verb> kTour{{"tour",
                          "Draws the windows of one tour",
                          {{"name", "The tour", "", true}, {"folder", "Where the pictures go", "", true}},
                          RunTour}};
const Listed<Verb> kTextSizes{{"text-sizes",
                               "Prints, for every window at the given size, its smallest letters in pixels",
                               {{"--only", "Only the tours whose name begins with this", ""},
                                {"--under", "List the texts smaller than this many pixels", "11"}},
                               RunTextSizes}};
const Listed<Verb> kSurvey{
    {"windows",
     "Opens every window in five languages at 4:3 and 21:9 (or in the --lang and at the --size given), "
     "and reports what does not fit",
     {{"folder", "Where the contact sheets go, if any are wanted", ""},
      {"--only", "Only the tours whose name begins with this", ""}},
     RunSurvey}};

}  // namespace
}  // namespace ember
