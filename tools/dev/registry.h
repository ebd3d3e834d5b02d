#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dev/driver.h"

// What the dev tool can do lists itself from the file that implements it:
//     const Listed<Check> kLootCheck{{"loot", CheckLoot}};
namespace ember {

// A flag's value when it is not given. Given as a number, it makes the flag take only numbers of that kind.
struct Fallback {
    enum class Kind { Text, Whole, Real };
    Fallback(const char* text = "") : text(text) {}
    Fallback(int whole) : text(std::to_string(whole)), kind(Kind::Whole) {}
    Fallback(double real);

    std::string text;
    Kind kind = Kind::Text;
};

struct Flag {
    std::string name;  // "--levels", or "file" for one given by position.
    std::string help;
    Fallback fallback;
    bool required = false;
};

struct Arguments {
    DriverOptions options;
    std::map<std::string, std::string> values;  // By the flag's name.
    std::set<std::string> sharedGiven;          // The flags of every verb that the command line gave, as "--size".

    const std::string& Text(const std::string& name) const { return values.at(name); }
    // These throw DriverError when it is not a number.
    int Int(const std::string& name) const;
    float Float(const std::string& name) const;
};

// `run` gives the exit status; a logged error or an exception also fails the run.
struct Verb {
    std::string name;
    std::string help;
    std::vector<Flag> flags;
    std::function<int(const Arguments&)> run;
};

// One line of a script. `run` gets the rest of the line and throws to fail it.
struct ScriptCommand {
    std::string name;
    std::function<void(Driver&, const std::string& rest)> run;
};

// Part of `check`. It gets a new game at the logo, and reports each fault with Log::Error.
struct Check {
    std::string name;
    std::function<void(Driver&)> run;
};

// Part of `gallery`. It gets a new game with an empty scene, and writes PNG files into the folder.
struct Sheet {
    std::string name;
    std::function<void(Driver&, const std::string& folder)> run;
};

template <class Entry>
struct Listed {
    explicit Listed(Entry entry) {
        std::string name = entry.name;
        All().emplace(std::move(name), std::move(entry));
    }

    static std::map<std::string, Entry>& All() {
        static std::map<std::string, Entry> entries;
        return entries;
    }
};

}  // namespace ember
