/*
 * Converts between calendar fields, two text forms and a count of milliseconds from the start of
 * 1970. Both parsers go through From, which refuses dates that do not exist, and From, Date and
 * AddSeconds all end in FromUnixSeconds, which clamps instead of refusing. Split goes the other
 * way and feeds both text forms, which drop the milliseconds.
 */
#include "engine/core/date_time.h"

#include "engine/core/format.h"
#include "engine/core/maths.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace wenla {

namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr double kFirstSecond = -62135596800; // The start of year 1.
constexpr double kLastSecond = 253402300799;  // The end of the last year.

} // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    DateTime moment;
    // A moment out of range stops at the nearest limit, which also keeps the product well inside
    // 64 bits. Rounding is to the nearest millisecond: 1.2346 seconds become 1235.
    moment.milliseconds_ = std::llround(Clamp(seconds, kFirstSecond, kLastSecond) * 1000);
    return moment;
}

std::optional<DateTime> DateTime::From(const Fields& fields) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // These checks must come before the chrono types, whose small month and day fields cannot hold
    // every int.
    if (!within(fields.year, 1, kLastYear) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) ||
        !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(fields.year) / fields.month / fields.day;
    // Catches days that the month lacks: 29 February passes for 2024 but not for 2025.
    if (!date.ok()) {
        return std::nullopt;
    }
    const double days = static_cast<double>(chrono::sys_days(date).time_since_epoch().count());
    return FromUnixSeconds(days * kSecondsPerDay + (fields.hour * 60 + fields.minute) * 60 + fields.second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Fields f;
    const int read = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%*1[T ]%2d:%2d:%2d", &f.year,
                                 &f.month, &f.day, &f.hour, &f.minute, &f.second);
    // The skipped T or space is not counted, so 3 means a date alone and 6 a date with a full
    // time. "2026-06-01T10:00" gives 5 and is refused.
    return read == 3 || read == 6 ? From(f) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text) {
    Fields f;
    const int read = std::sscanf(std::string(text).c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &f.month, &f.day,
                                 &f.year, &f.hour, &f.minute, &f.second);
    return read == 3 || read == 6 ? From(f) : std::nullopt;
}

DateTime::Fields DateTime::Split() const {
    // Floor, not truncation, so that moments before 1970 fall on the right day: one millisecond
    // before the epoch belongs to 31 December 1969.
    const chrono::sys_days day = chrono::floor<chrono::days>(
        chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(milliseconds_)));
    const chrono::year_month_day date(day);
    // Counted from that day's midnight, so it is never negative: 3661 splits into 1 hour, 1 minute
    // and 1 second.
    const int second = static_cast<int>((milliseconds_ - Date().milliseconds_) / 1000);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

DateTime DateTime::Date() const {
    return FromUnixSeconds(std::floor(UnixSeconds() / kSecondsPerDay) * kSecondsPerDay);
}

std::string DateTime::ToText() const {
    const Fields f = Split();
    return Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

std::string DateTime::ToGeneralText() const {
    const Fields f = Split();
    return Format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", f.month, f.day, f.year, f.hour, f.minute, f.second);
}

} // namespace wenla
