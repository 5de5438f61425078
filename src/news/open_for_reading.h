#pragma once
#include <QFile>
#include <QString>

namespace stampwright {

// Opens path into file for reading when it is a regular file. Opening never
// waits (a FIFO without a writer, a device); anything else, a folder or a
// socket too, throws EFOpenError with NotRegularFileReason(), as does a file
// that cannot be opened, with the system's reason.
void OpenForReading(QFile& file, const QString& path);

}  // namespace stampwright
