#include "news/open_for_reading.h"

#include <QFileInfo>

#include "news/news_errors.h"
#include "news/read_errors.h"

namespace stampwright {

void OpenForReading(QFile& file, const QString& path) {
    // Looked at before opening, since opening a FIFO or a device may wait.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) throw EFOpenError(path.toStdString(), NotRegularFileReason());
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(path.toStdString(), SystemErrorText(file.errorString().toStdString()));
}

}  // namespace stampwright
