#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ember {

// The words that follow a count, in the form that the current language gives a noun after that number: the table's
// key with "_One" ("1 gem", "0 gemme", "21 самоцвет") or "_Few" ("3 самоцвета") where the language has that form and
// the table writes it, else the key itself, which holds the form of every other count ("5 gems").
std::string CountedText(std::string_view key, std::int64_t count);

}  // namespace ember
