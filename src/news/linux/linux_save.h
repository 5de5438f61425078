#pragma once
// The Linux save with the way its new files are made as a choice, so that the
// way of file systems without unnamed files can be taken on any.
#include <QString>

#include <optional>

#include "news/linux/new_file.h"
#include "news/news_writer.h"

namespace stampwright {

// WriteReplacing with new files made as naming says.
std::optional<SaveReport> SaveOnLinux(const QString& path, const TListItems& items, const AskSaveWithoutBackup& ask,
                                      Naming naming);

}  // namespace stampwright
