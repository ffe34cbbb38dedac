/*
 * Writes numbers with the decimal mark that a locale uses. DecimalMark splits the locale into
 * language and region, tries the regional exceptions, then the list of comma languages, and
 * otherwise gives a point. FixedDecimals formats with a point first and then swaps in that mark.
 */
#include "engine/localization/number_format.h"

#include "engine/core/format.h"
#include "engine/device/device.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace wenla {

namespace {

// The languages that write a decimal comma in most of the places where they are spoken.
constexpr std::string_view kCommaLanguages[] = {
    "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr",
    "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lt", "lv", "mk", "mn", "nb", "nl",
    "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi"};

// Places whose way differs from that of their language, as language and region.
struct RegionMark {
    // Written in lower case, to match the lowered language of the locale.
    std::string_view language;
    std::string_view region;
    char mark;
};

constexpr RegionMark kRegionMarks[] = {
    RegionMark{"de", "CH", '.'}, RegionMark{"de", "LI", '.'}, RegionMark{"it", "CH", '.'},
    RegionMark{"es", "MX", '.'}, RegionMark{"es", "US", '.'}, RegionMark{"es", "419", '.'},
    RegionMark{"es", "DO", '.'}, RegionMark{"es", "GT", '.'}, RegionMark{"es", "HN", '.'},
    RegionMark{"es", "NI", '.'}, RegionMark{"es", "PA", '.'}, RegionMark{"es", "PE", '.'},
    RegionMark{"es", "PR", '.'}, RegionMark{"es", "SV", '.'}, RegionMark{"en", "ZA", ','},
    RegionMark{"en", "DK", ','}, RegionMark{"en", "DE", ','}, RegionMark{"en", "NL", ','},
    RegionMark{"en", "BE", ','}, RegionMark{"en", "AT", ','}, RegionMark{"en", "FI", ','},
    RegionMark{"en", "SE", ','}, RegionMark{"en", "SI", ','}};

constexpr std::string_view kSeparators = "_-";

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

} // namespace

char DecimalMark(std::string_view locale) {
    const std::size_t split = locale.find_first_of(kSeparators);
    // Without a separator, split is npos and the whole locale is the language.
    const std::string language = Lower(locale.substr(0, split));
    std::string_view region;
    if (split != std::string_view::npos) {
        region = locale.substr(split + 1);
        // Cuts off whatever follows a second separator, so "es-MX-x" leaves "MX".
        region = region.substr(0, region.find_first_of(kSeparators));
    }
    // Exceptions go first because they override the language: "de-CH" gives a point although "de"
    // is a comma language, and "en-DE" gives a comma although "en" is not.
    for (const RegionMark& place : kRegionMarks) {
        if (place.language == language && place.region == region) {
            return place.mark;
        }
    }
    const bool comma = std::find(std::begin(kCommaLanguages), std::end(kCommaLanguages), language) !=
                       std::end(kCommaLanguages);
    // An unknown or empty language ends up with a point.
    return comma ? ',' : '.';
}

std::string FixedDecimals(double value, int decimals, std::string_view locale) {
    // The precision is built into the format, so 2 decimals make "{:.2f}" and 1234.5 becomes
    // "1234.50". A negative count is treated as 0.
    std::string text = Format("{:." + std::to_string(std::max(decimals, 0)) + "f}", value);
    const char mark = DecimalMark(locale);
    // Fixed notation without grouping has at most one point, so only the decimal mark is replaced:
    // "1234.50" becomes "1234,50" for "de".
    std::replace(text.begin(), text.end(), '.', mark);
    return text;
}

std::string FixedDecimals(double value, int decimals) {
    // Uses the locale that the device reports.
    return FixedDecimals(value, decimals, Device::Facts().locale);
}

} // namespace wenla
