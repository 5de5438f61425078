#pragma once
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace stampwright {

// The program's settings as the window reads and changes them: from memory,
// so that nothing on the window's thread waits for the settings file. They
// are read once, when this is made (before the window shows), and every
// change goes to the file on a thread of its own, in order. Made, used and
// destroyed on one thread.
class TSettings : public QObject {
public:
    // The program's own settings (its organization and application names).
    explicit TSettings(QObject* parent = nullptr);
    // Those in file, as an INI file (for tests).
    explicit TSettings(const QString& file, QObject* parent = nullptr);
    ~TSettings() override;  // the changes made are on the disk first

    QVariant value(const QString& key, const QVariant& otherwise = {}) const;
    void setValue(const QString& key, const QVariant& value);
    // The key and every key below it ("a" takes "a/b" along), as QSettings does.
    void remove(const QString& key);
    // Waits until every change made so far is in the file: for tests.
    void Flush();
    // Where the file is.
    QString fileName() const { return fileName_; }

private:
    using Change = std::function<void(QSettings&)>;
    // Another one on the same file in this process has its changes in it
    // first, so that this one reads them as QSettings would have shared them.
    void FlushOthers() const;
    void Queue(Change change);
    void Write();

    std::optional<QString> file_;  // none: the program's own
    QString fileName_;
    QVariantMap values_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::deque<Change> changes_;
    bool writing_ = false;
    bool ending_ = false;
    std::thread writer_;
};

}  // namespace stampwright
