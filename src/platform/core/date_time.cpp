/*
 * Converts between tick counts and calendar text by splitting the ticks into whole days and the
 * time within the day.
 */
#include "platform/core/date_time.h"

#include <fmt/format.h>

#include <chrono>

#include "platform/core/number_format.h"

namespace ember {
namespace {

using namespace std::chrono;

constexpr int64_t kSecond = 10'000'000;
constexpr int64_t kDay = 86'400 * kSecond;
// Day 0 of the count, so ticks below one kDay fall on 0001-01-01.
constexpr sys_days kFirstDay = year(1) / 1 / 1;

}  // namespace

std::string DateText(int64_t ticks) {
    const year_month_day date(kFirstDay + days(ticks / kDay));
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string DateTimeText(int64_t ticks) {
    const int time = SecondsSinceMidnight(ticks);
    return fmt::format("{} {:02}:{:02}:{:02}", DateText(ticks), time / 3600, time / 60 % 60, time % 60);
}

std::optional<int64_t> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // A part that is no number becomes 0, which no valid year, month or day can be, so the check
    // below rejects it along with dates such as February 30.
    const auto number = [&](size_t at, size_t digits) { return ParseInt(text.substr(at, digits)).value_or(0); };
    const year_month_day date = year(number(0, 4)) / number(5, 2) / number(8, 2);
    if (!date.ok() || date.year() < year(1)) return std::nullopt;
    return (sys_days(date) - kFirstDay).count() * kDay;
}

int SecondsSinceMidnight(int64_t ticks) {
    // Fractions of a second are dropped: kDay + 90.5 seconds gives 90.
    return static_cast<int>(ticks % kDay / kSecond);
}

}  // namespace ember
