// The settings as the window keeps them: read from memory at once, written to
// the file on a thread of their own, so that a file that cannot be written
// now (its lock held, a slow disk) holds up nothing but that thread.
#include <gtest/gtest.h>

#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/settings_store.h"

using namespace stampwright;

TEST(Settings, ChangesAreReadAtOnceAndReachTheFileInOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("settings.ini");
    {
        QSettings before(ini, QSettings::IniFormat);
        before.setValue("recent/files", QStringList{"a.txt"});
        before.setValue("recent/files/x", 1);
        before.setValue("window/geometry", QByteArray("old"));
    }
    {
        TSettings settings(ini);
        EXPECT_EQ(settings.value("recent/files").toStringList(), QStringList{"a.txt"});  // read when made
        EXPECT_EQ(settings.value("open/server", "none").toString(), "none");
        settings.setValue("open/server", "sftp://example.org/news.txt");
        settings.setValue("window/geometry", QByteArray("first"));
        settings.setValue("window/geometry", QByteArray("last"));  // the later change wins
        settings.remove("recent/files");                             // and takes the keys below along
        EXPECT_EQ(settings.value("window/geometry").toByteArray(), "last");
        EXPECT_FALSE(settings.value("recent/files").isValid());
        EXPECT_FALSE(settings.value("recent/files/x").isValid());
        settings.Flush();
        QSettings file(ini, QSettings::IniFormat);
        EXPECT_EQ(file.value("open/server").toString(), "sftp://example.org/news.txt");
        EXPECT_EQ(file.value("window/geometry").toByteArray(), "last");
        EXPECT_FALSE(file.contains("recent/files"));
        EXPECT_FALSE(file.contains("recent/files/x"));
        settings.setValue("zones", QVariantMap{{"news.txt", "Asia/Tokyo"}});
    }
    // Gone, it left every change in the file.
    TSettings next(ini);
    EXPECT_EQ(next.value("zones").toMap().value("news.txt").toString(), "Asia/Tokyo");
}

TEST(Settings, AFileThatCannotBeWrittenNowHoldsUpNoChange) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("settings.ini");
    TSettings settings(ini);
    // Another program's save of the same settings, under way: QSettings waits for its lock.
    QLockFile other(ini + ".lock");
    ASSERT_TRUE(other.lock());
    for (int k = 0; k < 100; ++k) settings.setValue("count", k);  // none of them waits
    EXPECT_EQ(settings.value("count").toInt(), 99);
    // Read as bytes: a QSettings of this process would wait for the writer's lock.
    QFile file(ini);
    EXPECT_FALSE(file.open(QIODevice::ReadOnly) && file.readAll().contains("count"));
    other.unlock();
    settings.Flush();
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("count").toInt(), 99);
}
