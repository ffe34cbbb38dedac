/// A moment on the calendar, to the millisecond, with no time zone of its own.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wenla {

class DateTime {
public:
    static constexpr int kSecondsPerDay = 24 * 60 * 60;

    struct Fields {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    DateTime() = default;
    static DateTime FromUnixSeconds(double seconds);
    /// None for a date or time that does not exist, or a year outside 1 to 9999.
    static std::optional<DateTime> From(const Fields& fields);
    /// "2026-06-01T10:00:00", or the date alone. Fractions of a second and a zone are ignored.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "06/01/2026 10:00:00".
    static std::optional<DateTime> ParseGeneral(std::string_view text);

    double UnixSeconds() const { return static_cast<double>(milliseconds_) / 1000; }
    Fields Split() const;
    /// Midnight at the start of this day.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const { return FromUnixSeconds(UnixSeconds() + seconds); }
    DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
    double SecondsSince(DateTime earlier) const { return UnixSeconds() - earlier.UnixSeconds(); }
    double DaysSince(DateTime earlier) const { return SecondsSince(earlier) / kSecondsPerDay; }

    /// In the form that `ParseIso` reads.
    std::string ToText() const;
    /// In the form that `ParseGeneral` reads.
    std::string ToGeneralText() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t milliseconds_ = 0;
};

} // namespace wenla
