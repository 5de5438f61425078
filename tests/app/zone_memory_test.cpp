// The zone each file was last shown in, as the settings keep it.
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        QSettings settings(ini, QSettings::IniFormat);
        TZoneMemory zones(settings);
        EXPECT_EQ(zones.For(news), std::nullopt);
        zones.Remember(news, "Europe/Berlin");
        zones.Remember(address, "Asia/Tokyo");
        zones.Remember(news, "local");  // the latest choice counts
    }
    // Read back by another memory over the same settings, as at the next start.
    QSettings settings(ini, QSettings::IniFormat);
    const TZoneMemory zones(settings);
    EXPECT_EQ(zones.For(news), "local");
    QDir::setCurrent(dir.path());
    EXPECT_EQ(zones.For("news.txt"), "local");  // a relative path is the same file
    EXPECT_EQ(zones.For(other), std::nullopt);
    EXPECT_EQ(zones.For(address), "Asia/Tokyo");
    EXPECT_EQ(zones.For("sftp://example.org/other/news.txt"), std::nullopt);
}
