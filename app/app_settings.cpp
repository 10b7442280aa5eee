/*
 * Reads stored setting texts: each reader accepts exactly one character within its range and
 * returns its digit value, or nothing otherwise.
 */
#include "app/app_settings.h"

namespace {
std::optional<int> digitIn(const std::string& text, char low, char high)
{
    // For example, "2" gives 2.
    if (text.size() == 1 && text[0] >= low && text[0] <= high)
        return text[0] - '0';
    return std::nullopt;
}
}  // namespace

std::optional<int> sourceDirectionFromSetting(const std::optional<std::string>& stored)
{
    // value_or makes a missing value read as "2"; the other readers give nothing when the value is
    // missing.
    return digitIn(stored.value_or("2"), '0', '2');
}

std::optional<int> wireWidthFromSetting(const std::optional<std::string>& stored)
{
    return stored ? digitIn(*stored, '1', '3') : std::nullopt;
}

std::optional<int> switchFromSetting(const std::optional<std::string>& stored)
{
    return stored ? digitIn(*stored, '0', '1') : std::nullopt;
}
