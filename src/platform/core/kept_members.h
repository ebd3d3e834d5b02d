#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ember {

// The members of a stored object that this version of the game does not read, each as its name and its JSON text, so
// that writing the object again gives them back as they were. A file from a newer version loses nothing here.
using KeptMembers = std::vector<std::pair<std::string, std::string>>;

}  // namespace ember
