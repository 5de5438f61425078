#pragma once
// The Linux save with the way its new files are made as a choice, so that the
// way of file systems without unnamed files can be taken on any.
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

#include "news/linux/new_file.h"
#include "news/news_writer.h"

namespace stampwright {

// Moments of a save at which a test may act, e.g. set the stop flag.
enum class SaveMoment {
    ReadingStop,     // the stop flag is about to be read (only where it is still heeded)
    BatchWritten,    // a batch of the new text went to the disk, either way of saving
    NewTextInPlace,  // the new text has taken the old one's place
};
using SaveSeam = std::function<void(SaveMoment)>;

// WriteReplacing with new files made as naming says; seam, when given, is
// told of each moment as it comes.
std::optional<SaveReport> SaveOnLinux(const QString& path, const TListItems& items, const AskSaveWithoutBackup& ask,
                                      Naming naming, const std::atomic<bool>* stop = nullptr,
                                      const SaveSeam& seam = {});

}  // namespace stampwright
