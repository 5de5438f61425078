#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "news/article_rows.h"
#include "news/list_items.h"
#include "news/news_lines.h"
#include "time/regional_settings.h"

// Which system layer the news library was built with: the portable one saves
// through QSaveFile, whose limits differ from the Linux layer's.
#ifdef STAMPWRIGHT_PORTABLE_SAVE
inline constexpr bool kPortableSave = true;
#else
inline constexpr bool kPortableSave = false;
#endif

// A fresh folder per test with helpers to put and read whole files.
class NewsFolder : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    static void Put(const QString& path, const std::string& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }
    static std::string Get(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return "<missing>";
        return f.readAll().toStdString();
    }
    // Names in the folder, to see that no temporary file stays behind.
    QStringList Entries() const { return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name); }

    static void Load(stampwright::TListItems& items, const QString& path) {
        items.Clear();
        stampwright::AppendArticleRows(items, stampwright::ReadNewsLines(path), stampwright::RegionalSettings{}, 2026);
    }

    QTemporaryDir dir_;
};
