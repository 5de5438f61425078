#include "ui/error_display.h"

#include "news/news_errors.h"

#include <gtest/gtest.h>

using stampwright::ErrorBoxText;

TEST(ErrorBoxText, AddsAPeriodAfterCharactersAboveIt) {
    struct Case {
        const char *message, *shown;
    } const cases[] = {
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"'' is not a valid date and time", "'' is not a valid date and time."},
        {"List index out of bounds (0)", "List index out of bounds (0)"},
        {"Stream write error", "Stream write error."},
        {"Cannot open file \"/tmp/a\". No such file or directory", "Cannot open file \"/tmp/a\". No such file or directory."},
        {"ends in a period.", "ends in a period."},
        {"ends in a hyphen-", "ends in a hyphen-"},
        {"ends in a slash/", "ends in a slash/."},
        {"ends in a digit 7", "ends in a digit 7."},
        {"「x」は有効な整数値ではありません", "「x」は有効な整数値ではありません。"},  // a full stop of its script
        {"文件已保存。", "文件已保存。"},
        {"هل تريد الحفظ؟", "هل تريد الحفظ؟"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown));
}

// A refused save names what refused it: the folder that takes no new file, or
// the file that may not be written, each with what to do.
TEST(FileErrorText, NamesWhatRefusedTheSave) {
    using namespace stampwright;
    const QString folderText = FileErrorText(EFolderClosed("/srv/www/Data/news.txt", "/srv/www/Data", "Permission denied"));
    EXPECT_TRUE(folderText.startsWith(QString::fromUtf8("\"news.txt\" cannot be saved: no file can be made in "
                                                        "the folder \"/srv/www/Data\" (Permission denied). ")))
        << folderText.toStdString();
    EXPECT_TRUE(folderText.contains("Save As")) << folderText.toStdString();
    const QString fileText = FileErrorText(EFileReadOnly("/srv/www/Data/news.txt", "Permission denied"));
    EXPECT_TRUE(fileText.startsWith(QString::fromUtf8("\"/srv/www/Data/news.txt\" cannot be saved: the file "
                                                      "may not be written (Permission denied). ")))
        << fileText.toStdString();
    EXPECT_EQ(FileErrorText(EFCreateError("/srv/news.txt", "No such file or directory")),
              QString::fromUtf8("Cannot create file \"/srv/news.txt\". No such file or directory"));
}
