/// Numbers written the way the device's locale writes them: `FixedDecimals(1.5, 2)` is "1,50" in Spain.
#pragma once

#include <string>
#include <string_view>

namespace wenla {

/// The mark between whole and fraction for a locale as the device facts hold it ("es_ES", "zh-TW",
/// "pt_BR", "de"). A locale it does not know, or none, writes ".".
char DecimalMark(std::string_view locale);

/// Exactly `decimals` digits after the mark and no group marks, as a pattern like "0.00" writes it.
std::string FixedDecimals(double value, int decimals, std::string_view locale);
/// In the device's own locale.
std::string FixedDecimals(double value, int decimals);

} // namespace wenla
