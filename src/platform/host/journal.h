#pragma once

#include <cstddef>
#include <string_view>

namespace ember::host {

inline constexpr std::string_view kJournalFile = "analytics.log";
inline constexpr std::size_t kJournalBytes = 128 * 1024;

// Analytics go no further than this file in the data folder: one line of tab-separated fields for each event. A full
// journal becomes "analytics.log.old", replacing the one before.
void WriteJournal(std::string_view channel, std::string_view event, std::string_view data);

}  // namespace ember::host
