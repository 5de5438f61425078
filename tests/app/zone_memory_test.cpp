// The zone each file was last shown in, as the settings keep it.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/settings_store.h"
#include "app/zone_memory.h"

using namespace stampwright;

TEST(ZoneMemory, EachFileKeepsItsOwnZoneUnderItsFullPathOrItsAddress) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("settings.ini");
    const QString news = dir.filePath("news.txt");
    const QString other = dir.filePath("other/news.txt");
    const QString address = "sftp://example.org/site/news.txt";
    {
        TSettings settings(ini);
        TZoneMemory zones(settings);
        EXPECT_EQ(zones.For(news), std::nullopt);
        zones.Remember(news, "Europe/Berlin");
        zones.Remember(address, "Asia/Tokyo");
        zones.Remember(news, "local");  // the latest choice counts
    }
    // Read back by another memory over the same settings, as at the next start.
    TSettings settings(ini);
    const TZoneMemory zones(settings);
    EXPECT_EQ(zones.For(news), "local");
    QDir::setCurrent(dir.path());
    EXPECT_EQ(zones.For("news.txt"), "local");  // a relative path is the same file
    EXPECT_EQ(zones.For(other), std::nullopt);
    EXPECT_EQ(zones.For(address), "Asia/Tokyo");
    EXPECT_EQ(zones.For("sftp://example.org/other/news.txt"), std::nullopt);
}

// --time-zone holds for the run over what is remembered, and changes none of it;
// a zone chosen in the run holds over it for that file.
TEST(ZoneMemory, TheCommandLineHoldsForTheRunWithoutBeingRemembered) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("settings.ini");
    const QString berlin = dir.filePath("berlin.txt"), tokyo = dir.filePath("tokyo.txt"), none = dir.filePath("none.txt");
    {
        TSettings settings(ini);
        TZoneMemory zones(settings);
        zones.Remember(berlin, "Europe/Berlin");
    }
    const std::optional<std::string> commandLine = "Asia/Kolkata";
    {
        TSettings settings(ini);
        TZoneMemory zones(settings);
        EXPECT_EQ(zones.SettingFor(berlin, std::nullopt), "Europe/Berlin");
        EXPECT_EQ(zones.SettingFor(none, std::nullopt), "UTC");
        EXPECT_EQ(zones.SettingFor(berlin, commandLine), "Asia/Kolkata");
        EXPECT_EQ(zones.SettingFor(none, commandLine), "Asia/Kolkata");
        zones.Remember(tokyo, "Asia/Tokyo");  // chosen in this run
        EXPECT_EQ(zones.SettingFor(tokyo, commandLine), "Asia/Tokyo");
        EXPECT_EQ(zones.SettingFor(berlin, commandLine), "Asia/Kolkata");
    }
    // The next run, without the command line, finds what was remembered.
    TSettings settings(ini);
    const TZoneMemory zones(settings);
    EXPECT_EQ(zones.For(berlin), "Europe/Berlin");
    EXPECT_EQ(zones.For(none), std::nullopt);
    EXPECT_EQ(zones.SettingFor(tokyo, commandLine), "Asia/Kolkata");  // chosen in another run
}
