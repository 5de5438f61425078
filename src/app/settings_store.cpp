/*
 * Answers reads from a map in memory and sends each change, as a call on a QSettings, through a
 * queue to a writer thread. values_ needs no lock because the owning thread alone touches it after
 * construction; mutex_ guards the queue and the two flags shared with the writer. A separate
 * process-wide list lets a new object wait for the pending writes of others on the same file
 * before it reads.
 */
#include "app/settings_store.h"

#include <algorithm>
#include <vector>

namespace stampwright {

namespace {

// The ones alive in this process; one per window, so nearly always one.
std::mutex liveMutex;
std::vector<TSettings*> live;

QVariantMap Read(QSettings& settings) {
    QVariantMap values;
    for (const QString& key : settings.allKeys()) values.insert(key, settings.value(key));
    return values;
}

}  // namespace

TSettings::TSettings(QObject* parent) : QObject(parent) {
    FlushOthers();
    QSettings settings;
    fileName_ = settings.fileName();
    values_ = Read(settings);
    // Started in the body, when every member Write uses has been constructed.
    writer_ = std::thread([this] { Write(); });
    std::lock_guard lock(liveMutex);
    live.push_back(this);
}

TSettings::TSettings(const QString& file, QObject* parent) : QObject(parent), file_(file) {
    FlushOthers();
    QSettings settings(file, QSettings::IniFormat);
    fileName_ = settings.fileName();
    values_ = Read(settings);
    writer_ = std::thread([this] { Write(); });
    std::lock_guard lock(liveMutex);
    live.push_back(this);
}

TSettings::~TSettings() {
    {
        std::lock_guard lock(liveMutex);
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
    }
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the writer cannot miss the wake-up between testing the flag and
        // going to sleep.
        ending_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

QVariant TSettings::value(const QString& key, const QVariant& otherwise) const {
    const auto at = values_.constFind(key);
    return at == values_.constEnd() ? otherwise : *at;
}

void TSettings::setValue(const QString& key, const QVariant& value) {
    values_.insert(key, value);
    Queue([key, value](QSettings& settings) { settings.setValue(key, value); });
}

void TSettings::remove(const QString& key) {
    // With the slash, removing "a" leaves "ab" alone. The whole map is walked because a key such
    // as "a-b" sorts between "a" and "a/b".
    const QString below = key + u'/';
    for (auto at = values_.begin(); at != values_.end();)
        at = at.key() == key || at.key().startsWith(below) ? values_.erase(at) : std::next(at);
    Queue([key](QSettings& settings) { settings.remove(key); });
}

void TSettings::Flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: Write empties it before the batch reaches the file, and
    // writing_ covers that gap.
    written_.wait(lock, [this] { return changes_.empty() && !writing_; });
}

void TSettings::FlushOthers() const {
    std::vector<TSettings*> same;
    {
        std::lock_guard lock(liveMutex);
        for (TSettings* other : live)
            if (other->file_ == file_) same.push_back(other);
    }
    // Done after liveMutex is released, so it is not held while waiting for the disk.
    for (TSettings* other : same) other->Flush();
}

void TSettings::Queue(Change change) {
    {
        std::lock_guard lock(mutex_);
        changes_.push_back(std::move(change));
    }
    wake_.notify_one();
}

void TSettings::Write() {
    // This thread's own QSettings: one is never shared between threads.
    std::optional<QSettings> settings;
    if (file_)
        settings.emplace(*file_, QSettings::IniFormat);
    else
        settings.emplace();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !changes_.empty(); });
        if (changes_.empty()) return;  // ending, with everything written
        std::deque<Change> batch;
        // The batch is taken out whole and written without the lock, so setValue does not wait for
        // the file.
        batch.swap(changes_);
        writing_ = true;
        lock.unlock();
        for (const Change& change : batch) change(*settings);
        settings->sync();
        lock.lock();
        writing_ = false;
        written_.notify_all();
    }
}

}  // namespace stampwright
