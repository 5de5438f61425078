#pragma once
// A news file, a session and its file flow with scripted answers, and the
// edits the date commands make, for the journal's tests and its child.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "app/change_journal.h"
#include "app/file_flow.h"
#include "app/news_session.h"
#include "app/settings_store.h"
#include "scripted_questions.h"

namespace stampwright::testing {

// Runs the event loop until done() holds, for at most 30 s; whether it held.
inline bool SpinUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    poll.start(2);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    if (!done()) loop.exec();
    return done();
}

// One window's worth: a session with its flow, the journal writing into folder.
struct JournalWindow {
    explicit JournalWindow(const QString& settingsFile, const QString& folder)
        : settings(settingsFile),
          questions(std::make_shared<ScriptedQuestions>()),
          flow(session, questions, settings, [](const QString&) { return TFileFlow::ReadSetup{}; }) {
        flow.Journal().SetFolder(folder);
        QObject::connect(&flow, &TFileFlow::workEnded, [this](TFileWork, const TJobResult&, const QString&) { ++ended; });
    }
    // Runs a file command to its end, then whatever the journal queued after it.
    void Run(const std::function<void(TFileFlow&)>& command) {
        const int before = ended;
        command(flow);
        SpinUntil([&] { return ended > before && !session.Busy(); });
        Settle();
    }
    // Waits for the journal's thread to have done all it was given so far.
    void Settle() {
        bool done = false;
        flow.Journal().AfterWrites([&] { done = true; });
        SpinUntil([&] { return done; });
    }
    void SetStamp(std::size_t row, std::int64_t stamp) {
        const CaptionFormat format = session.Items().Format();
        auto edit = session.Rearrange([&](TNewsDocument& d) {
            return d.SetRowStamp(row, stamp, format.settings, format.currentYear);
        });
        session.Push(std::move(*edit.record), QStringLiteral("Set to now"));
    }
    void Type(std::size_t row, const std::string& text) {
        const CaptionFormat format = session.Items().Format();
        auto edit = session.Rearrange([&](TNewsDocument& d) {
            return d.SetRowDate(row, text, format.settings, format.currentYear);
        });
        if (edit.record) session.Push(std::move(*edit.record), QStringLiteral("Change date"));
    }
    void Shift(const RowIndexes& rows, std::int64_t offset) {
        const CaptionFormat format = session.Items().Format();
        auto edit = session.Rearrange([&](TNewsDocument& d) {
            return d.SetRowStamps(rows, [offset](std::int64_t old) { return old + offset; }, format.settings,
                                  format.currentYear);
        });
        session.Push(std::move(*edit.record), QStringLiteral("Shift dates"));
    }

    TSettings settings;
    TNewsSession session;
    std::shared_ptr<ScriptedQuestions> questions;
    TFileFlow flow;
    int ended = 0;
};

// A news file of count articles, newest first, a minute apart.
inline std::string NewsText(int count) {
    std::string text;
    for (int k = 0; k < count; ++k)
        text += std::to_string(1700000000 - 60 * k) + "|Article " + std::to_string(k) + "|body\r\n";
    return text;
}

inline void PutFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(bytes.data(), qint64(bytes.size()));
}

inline QStringList JournalsIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
}

}  // namespace stampwright::testing
