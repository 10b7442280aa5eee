/*
 * Checks how stored setting strings become values. An accepted text gives its number, and anything
 * else gives nothing so the default stays; a missing source direction reads as 2.
 */
#include <gtest/gtest.h>

#include "app/app_settings.h"

namespace {

using Stored = std::optional<std::string>;

TEST(AppSettingsTest, SourceDirectionReadsExactlyZeroOneTwoAndMissingAsTwo)
{
    // Only the exact texts 0, 1 and 2 pass; spaces, a leading zero or a trailing NUL byte make it
    // refuse.
    const std::pair<Stored, std::optional<int>> cases[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {std::nullopt, 2},
        {"", std::nullopt}, {"3", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt},
        {"01", std::nullopt}, {"right", std::nullopt}, {std::string("1\0", 2), std::nullopt},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(sourceDirectionFromSetting(stored), expected) << stored.value_or("<missing>");
}

TEST(AppSettingsTest, DisplaySwitchesAndWireWidthKeepTheirDefaultsForAnythingElse)
{
    // Widths 1 and 3 are accepted, while 0 and 4 are not.
    EXPECT_EQ(wireWidthFromSetting("1"), 1);
    EXPECT_EQ(wireWidthFromSetting("3"), 3);
    EXPECT_EQ(wireWidthFromSetting("0"), std::nullopt);
    EXPECT_EQ(wireWidthFromSetting("4"), std::nullopt);
    EXPECT_EQ(wireWidthFromSetting(std::nullopt), std::nullopt);
    EXPECT_EQ(switchFromSetting("0"), 0);
    EXPECT_EQ(switchFromSetting("1"), 1);
    EXPECT_EQ(switchFromSetting("2"), std::nullopt);
    EXPECT_EQ(switchFromSetting(""), std::nullopt);
    EXPECT_EQ(switchFromSetting(std::nullopt), std::nullopt);
}

}  // namespace
