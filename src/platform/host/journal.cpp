/*
 * Appends one line per event to the journal, after moving a full journal aside.
 */
#include "platform/host/journal.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/date_time.h"
#include "platform/scene/time.h"
#include "platform/storage/data_folder.h"

namespace ember::host {

// A line that cannot be written is dropped: nothing depends on the journal.
void WriteJournal(std::string_view channel, std::string_view event, std::string_view data) {
    constexpr std::size_t kLongestField = 200;
    std::string line = DateTimeText(Time::LocalTicks());
    for (const std::string_view field : {channel, event, data}) {
        line += '\t';
        // Control characters become spaces, so a tab or line break in a field cannot look like the
        // end of it. The predicate takes an unsigned char because, as a signed one, the bytes of
        // non-ASCII text would be negative and be replaced too.
        std::ranges::replace_copy_if(
            field.substr(0, kLongestField), std::back_inserter(line), [](unsigned char c) { return c < ' '; }, ' ');
    }
    line += '\n';

    const std::string path = DataPath(kJournalFile);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // The new line counts towards the limit: 131000 bytes and a line of 100 pass 131072, so the
    // line opens a new file. Without a journal yet, file_size sets the error and nothing is moved.
    if (!error && size + line.size() > kJournalBytes) std::filesystem::rename(path, path + ".old", error);
    std::ofstream(path, std::ios::app) << line;
}

}  // namespace ember::host
