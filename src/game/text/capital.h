#pragma once

#include <string>

namespace ember {

// The text with its first letter in upper case, for a word that the table writes to follow a number but that also
// serves as a heading. Latin, Latin-1 and Cyrillic letters change; every other script has no case and stays.
std::string WithCapital(std::string text);

}  // namespace ember
