#pragma once
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace stampwright {

// Where the journals of pending changes live and how their files are made,
// locked, synced and removed. Blocking: only the journal's own thread calls it.

// $XDG_STATE_HOME/stampwright/journals, or ~/.local/state/... when that is
// unset or not absolute.
QString JournalFolder();

// The name a window's journal of the file takes: a digest of the file's
// canonical path or address, then this process's id and a counter, so two
// windows on one file keep two journals.
std::string JournalFileName(std::string_view canonical);
// What every journal of that file's name starts with.
std::string JournalNamePrefix(std::string_view canonical);

// A journal being written: made 0600 in a folder made 0700, and locked for as
// long as it is open, so a search from another window passes it over.
class TJournalFile {
public:
    TJournalFile() = default;
    TJournalFile(const TJournalFile&) = delete;
    TJournalFile& operator=(const TJournalFile&) = delete;
    ~TJournalFile();

    // Throws std::system_error when the folder or the file cannot be made.
    void Create(const QString& folder, const std::string& name);
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    // Appends bytes (whole, or throws); Sync puts what was appended on the disk.
    void Append(std::string_view bytes);
    void Sync();
    // Removes the file, then lets go of it.
    void Remove();

private:
    int fd_ = -1;
    std::string path_;
};

// A journal no live window holds (its lock is free), read whole.
struct TLeftJournal {
    std::string path;
    std::string bytes;
};
// Every left journal of the file named canonical, oldest first.
std::vector<TLeftJournal> FindLeftJournals(const QString& folder, std::string_view canonical);

// Removes a journal found by FindLeftJournals; false when it was not there.
bool RemoveJournal(const std::string& path);

}  // namespace stampwright
