// The translation sources: every message translated, nothing obsolete, and
// every placeholder of the English text kept in each translation.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The placeholders a text holds (%1 to %9, %n), sorted, each as often as it occurs.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(?:[1-9]|n)"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    return found;
}

struct Message {
    QString source;
    QStringList translations;  // one, or one per plural form
    QString type;              // "unfinished", "obsolete", "vanished" or empty
    bool numerus = false;
};

std::vector<Message> ReadMessages(const QString& path) {
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("message")) {
            messages.emplace_back();
            messages.back().numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            if (!messages.back().numerus) messages.back().translations << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages.back().translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

}  // namespace

TEST(TranslationFiles, CompleteAndKeepingEveryPlaceholder) {
    const QStringList files =
        QDir(QStringLiteral(STAMPWRIGHT_TRANSLATIONS)).entryList({QStringLiteral("stampwright_*.ts")});
    ASSERT_EQ(files.size(), 9);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<Message> messages = ReadMessages(QDir(QStringLiteral(STAMPWRIGHT_TRANSLATIONS)).filePath(name));
        ASSERT_GT(messages.size(), 100u);
        for (const Message& m : messages) {
            EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString() << ": " << m.source.toStdString();
            ASSERT_FALSE(m.translations.isEmpty()) << m.source.toStdString();
            const QStringList wanted = Placeholders(m.source);
            for (const QString& t : m.translations) {
                EXPECT_FALSE(t.isEmpty()) << m.source.toStdString();
                EXPECT_EQ(Placeholders(t), wanted) << m.source.toStdString() << " -> " << t.toStdString();
            }
        }
    }
}
