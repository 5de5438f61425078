#pragma once
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "time/regional_settings.h"
#include "app/background.h"
#include "ui/Unit1.h"
#include "ui/dialogs.h"
#include "ui/error_display.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

// Wayland leaves activation to the compositor: a window cannot make itself
// active there, and shortcuts, the keyboard focus and typed keys reach only
// the active window. (A headless compositor has no seat to activate one; typed
// keys there even crash Qt 6.4's Wayland plugin.)
#define SKIP_WITHOUT_ACTIVATION()                                                                     \
    if (OnWayland())                                                                                  \
    GTEST_SKIP() << "Wayland leaves activation to the compositor: the window cannot make itself active " \
                    "to receive shortcuts, the keyboard focus or typed keys"

// Dialog answers given in advance; what the window asked is kept.
class ScriptedDialogs : public stampwright::TDialogs {
public:
    std::deque<std::optional<QString>> files, inputs, saveFiles;
    std::deque<stampwright::TUnsavedAnswer> unsavedAnswers;
    std::deque<bool> overwriteAnswers;
    std::deque<std::optional<std::int64_t>> shifts;  // offsets in seconds
    std::deque<bool> withoutBackupAnswers;
    QStringList messages, details, prompts, proposals, questions, previews, opened;

    std::optional<QString> OpenFile(QWidget*, const QString& proposal) override {
        proposals << proposal;
        return Next(files);
    }
    std::optional<QString> InputQuery(QWidget*, const QString& title, const QString& prompt,
                                      const QString& initial) override {
        prompts << title + "|" + prompt + "|" + initial;
        return Next(inputs);
    }
    void ShowMessage(QWidget*, const QString& text, const QString& informative) override {
        messages << text;
        details << informative;
    }
    stampwright::TUnsavedAnswer AskSaveChanges(QWidget*, const QString& fileName) override {
        questions << "save changes to " + fileName;
        return Next(unsavedAnswers, stampwright::TUnsavedAnswer::Cancel);
    }
    bool AskOverwrite(QWidget*, const QString& path, bool removed) override {
        questions << (removed ? "overwrite removed " : "overwrite changed ") + QFileInfo(path).fileName();
        return Next(overwriteAnswers, false);
    }
    std::optional<QString> SaveFile(QWidget*, const QString& proposal) override {
        proposals << proposal;
        return Next(saveFiles);
    }
    // The preview is asked for the offset that is then given.
    std::optional<std::int64_t> AskShift(QWidget*, int rowCount, const ShiftPreview& preview, bool again) override {
        std::optional<std::int64_t> offset = Next(shifts, std::optional<std::int64_t>{});
        previews << (again ? "again " : "") + QString::number(rowCount) + ": " + (offset ? preview(*offset) : QString());
        return offset;
    }
    bool AskSaveWithoutBackup(QWidget*, const QString& path, const QString& backupPath, const QString& reason) override {
        questions << "without backup " + QFileInfo(path).fileName() + " (" + QFileInfo(backupPath).fileName() + ": " +
                         reason + ")";
        return Next(withoutBackupAnswers, false);
    }
    std::deque<stampwright::TLeftCopyAnswer> leftCopyAnswers;
    std::function<void()> onLeftCopyAsked;  // runs as the answer is given
    stampwright::TLeftCopyAnswer AskInterruptedSave(QWidget*, const QString& path, const QString& copyPath) override {
        questions << "put back " + QFileInfo(path).fileName() + " from " + QFileInfo(copyPath).fileName();
        if (onLeftCopyAsked) onLeftCopyAsked();
        return Next(leftCopyAnswers, stampwright::TLeftCopyAnswer::Later);
    }
    // A connection's questions.
    std::deque<stampwright::THostKeyAnswer> hostKeyAnswers;
    std::deque<std::optional<QString>> secrets;
    std::deque<stampwright::TCertificateAnswer> trustAnswers;
    std::deque<bool> plainFtpAnswers, twoStepAnswers;
    stampwright::THostKeyAnswer AskHostKey(QWidget*, const QString& host, const QString& keyType,
                                           const QString& fingerprint) override {
        questions << "host key " + host + " " + keyType + " " + fingerprint;
        return Next(hostKeyAnswers, stampwright::THostKeyAnswer::Cancel);
    }
    std::optional<stampwright::remote::Secret> AskSecret(QWidget*, const QString& address, const QString& prompt,
                                                         bool again) override {
        questions << (again ? "secret again " : "secret ") + address + " " + prompt.trimmed();
        const std::optional<QString> typed = Next(secrets);
        if (!typed) return std::nullopt;
        return stampwright::remote::Secret(typed->toStdString());
    }
    std::function<void()> onTrustAsked;  // runs as the answer is given
    stampwright::TCertificateAnswer AskTrustCertificate(QWidget*, const QString& host, const QString& fingerprint,
                                                        const QString&, const QString& trusted) override {
        questions << "trust " + host + " " + fingerprint + (trusted.isEmpty() ? "" : " replacing " + trusted);
        if (onTrustAsked) onTrustAsked();
        return Next(trustAnswers, stampwright::TCertificateAnswer::Cancel);
    }
    bool AskPlainFtp(QWidget*, const QString& address) override {
        questions << "plain ftp " + address;
        return Next(plainFtpAnswers, false);
    }
    bool AskReplaceInTwoSteps(QWidget*, const QString& address) override {
        questions << "two steps " + address;
        return Next(twoStepAnswers, false);
    }
    bool OpenInDefaultApplication(const QString& path) override {
        opened << path;
        return true;
    }
    void ShowAbout(QWidget*, const QString& title, const QString& richText) override {
        messages << title;
        details << richText;
    }

private:
    template <typename T>
    static T Next(std::deque<T>& q, T otherwise = {}) {
        if (q.empty()) {
            ADD_FAILURE() << "a dialog was not expected";
            return otherwise;
        }
        T a = q.front();
        q.pop_front();
        return a;
    }
    static std::optional<QString> Next(std::deque<std::optional<QString>>& q) {
        if (q.empty()) {
            ADD_FAILURE() << "a dialog was not expected";
            return std::nullopt;
        }
        std::optional<QString> a;  // swapped out: g++ 12 warns falsely on a copied optional
        a.swap(q.front());
        q.pop_front();
        return a;
    }
};

// Work started from now on waits until let go: a disk that is slow to write.
struct HeldWork {
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    bool released = false;

    static void Hold(const std::shared_ptr<HeldWork>& self) {
        stampwright::TBackground::SetStarter([self](std::function<void()> work) {
            {
                const std::lock_guard<std::mutex> lock(self->mutex);
                ++self->started;
            }
            std::thread([self, work = std::move(work)] {
                std::unique_lock<std::mutex> lock(self->mutex);
                self->changed.wait(lock, [&] { return self->released; });
                lock.unlock();
                work();
            }).detach();
        });
    }
    int Started() {
        const std::lock_guard<std::mutex> lock(mutex);
        return started;
    }
    void Release() {
        const std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        stampwright::SetCurrentRegionalSettings(stampwright::RegionalSettings{});
        QSettings().clear();  // every test starts as a first run
        stampwright::SetErrorSink([this](const QString& text, const QString& detail) {
            errors << text;
            errorDetails << detail;
        });
        dialogs = std::make_shared<ScriptedDialogs>();
        form = std::make_unique<stampwright::TForm1>(dialogs);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override {
        form.reset();
        stampwright::SetErrorSink(nullptr);
    }

    QString Path(const QString& name) const { return dir.filePath(name); }
    static void Put(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray Get(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Waits, through the event loop, until the file's reading or writing has ended.
    // A save asked for on the way may be followed by the read it was for.
    void WaitForFiles() {
        while (form && form->Files1->Busy()) {
            QSignalSpy ended(form->Files1, &stampwright::TFileFlow::workEnded);
            ASSERT_TRUE(ended.wait(60000)) << "the file's reading or writing did not end";
        }
    }
    void ClickLoad(const QString& path) {
        dialogs->files.push_back(path);
        QTest::mouseClick(form->btnLoad, Qt::LeftButton);
        WaitForFiles();
    }
    // The command line's way, or a dropped file's.
    void Load(const QString& path) {
        form->LoadFile(path);
        WaitForFiles();
    }
    void ClickSave() {
        QTest::mouseClick(form->btnSave, Qt::LeftButton);
        WaitForFiles();
    }
    QString Cell(int row, int column) const {
        auto& m = form->ListView1->Model();
        return m.data(m.index(row, column), Qt::DisplayRole).toString();
    }
    QStringList Column(int column) const {
        QStringList out;
        for (int r = 0; r < form->ListView1->Model().rowCount(); ++r) out << Cell(r, column);
        return out;
    }
    QPoint RowCentre(int row) const {
        auto& m = form->ListView1->Model();
        return form->ListView1->visualRect(m.index(row, 0)).center();
    }
    void ClickRow(int row) { QTest::mouseClick(form->ListView1->viewport(), Qt::LeftButton, {}, RowCentre(row)); }
    void DoubleClickRow(int row) {
        QTest::mouseDClick(form->ListView1->viewport(), Qt::LeftButton, {}, RowCentre(row));
    }
    QString Count() const { return form->StatusBar1->Panels(0)->text(); }

    QTemporaryDir dir;
    std::shared_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<stampwright::TForm1> form;
    QStringList errors, errorDetails;
};

// The window made active, since shortcuts reach only the active window.
class ActiveWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (OnWayland()) return;  // the compositor's to do there; see SKIP_WITHOUT_ACTIVATION
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};
