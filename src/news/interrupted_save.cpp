/*
 * Finds, puts back or removes the copy that a save cut short leaves beside a file. Every function
 * derives the copy's name from the path through InterruptedSavePath, so no state is kept between
 * calls and a changed naming rule would orphan copies already on disk. Putting back ends by
 * discarding the copy; failures are thrown as exceptions that carry the step.
 */
#include "news/interrupted_save.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <string>

#include "news/news_errors.h"

namespace stampwright {

namespace {

constexpr qint64 kChunk = qint64{1} << 20;
// The longest file name most file systems take; Windows counts UTF-16 units,
// which are never more than the bytes.
constexpr qsizetype kNameMax = 255;
constexpr char kCopySuffix[] = ".before-save";
constexpr qsizetype kHashDigits = 16;

std::string Encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

[[noreturn]] void ThrowStep(const char* step, const QString& name, const std::string& reason) {
    throw EWriteError(SaveStep(step, Encoded(name)) + ": " + SystemErrorText(reason));
}

// Qt flushes to the system only; the disk is the system's own call.
bool SyncToDisk(QFile& file) {
    if (!file.flush()) return false;
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

}  // namespace

QString InterruptedSavePath(const QString& path) {
    const QString suffix = QString::fromLatin1(kCopySuffix);
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = path.left(slash + 1);
    const QByteArray name = QFile::encodeName(path.mid(slash + 1));
    // Measured in encoded bytes, not QString units: with the 12-byte suffix, names of up to 243
    // bytes are kept whole.
    if (name.size() + qsizetype{sizeof kCopySuffix - 1} <= kNameMax) return path + suffix;
    // The whole name's hash tells apart long names that begin alike.
    const QByteArray hash =
        QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(kHashDigits);
    // 255 - 12 - 1 - 16 leaves 226 bytes of the name, before the '~', the hash digits and the
    // suffix.
    qsizetype keep = kNameMax - qsizetype{sizeof kCopySuffix - 1} - 1 - kHashDigits;
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;  // not inside a character
    return folder + QFile::decodeName(name.left(keep)) + u'~' + QString::fromLatin1(hash) + suffix;
}

bool HasInterruptedSave(const QString& path) {
    const QFileInfo copy(InterruptedSavePath(path));
    // The link test is needed because isFile follows links and would accept one that names a
    // regular file.
    return !copy.isSymLink() && copy.isFile();
}

void RefuseOverInterruptedSave(const QString& path) {
    if (!HasInterruptedSave(path)) return;
    throw EWriteError(SaveStep(QT_TRANSLATE_NOOP("stampwright::SaveStep",
                                                 "%1 holds the previous text of a save that was cut short: look at "
                                                 "it, then put it back (open the file again to be asked) or remove "
                                                 "it. Nothing was changed"),
                               Encoded(InterruptedSavePath(path))));
}

void PutBackInterruptedSave(const QString& path) {
    const QString copyPath = InterruptedSavePath(path);
    QFile copy(copyPath);
    if (!copy.open(QIODevice::ReadOnly))
        ThrowStep(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Reading the previous text from %1 failed"), copyPath,
                  copy.errorString().toStdString());
    // Into the file itself, not a new one, so that the owner and other names stay.
    QFile file(path);
    // ReadWrite does not empty the file on opening, as WriteOnly alone would; the old bytes stay
    // until they are overwritten.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw EFCreateError(Encoded(path), SystemErrorText(file.errorString().toStdString()));
    const char* putting = QT_TRANSLATE_NOOP("stampwright::SaveStep", "Putting the previous text back from %1 failed");
    qint64 length = 0;
    for (;;) {
        const QByteArray chunk = copy.read(kChunk);
        // An empty chunk means the end or a read error; taking an error for the end would cut the
        // file to the part read so far.
        if (chunk.isEmpty()) {
            if (copy.error() != QFileDevice::NoError)
                ThrowStep(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Reading the previous text from %1 failed"),
                          copyPath, copy.errorString().toStdString());
            break;
        }
        if (file.write(chunk) != chunk.size()) ThrowStep(putting, copyPath, file.errorString().toStdString());
        length += chunk.size();
    }
    // Drops what the cut-short save wrote beyond the previous text: with 900 bytes in the file and
    // 600 in the copy, the last 300 go.
    if (!file.resize(length)) ThrowStep(putting, copyPath, file.errorString().toStdString());
    if (!SyncToDisk(file)) ThrowStep(putting, copyPath, std::strerror(errno));
    file.close();
    copy.close();
    // Only after the sync, since a failure in any step above throws and must leave the copy for
    // another try.
    DiscardInterruptedSave(path);
}

void DiscardInterruptedSave(const QString& path) {
    QFile copy(InterruptedSavePath(path));
    // A copy that is already gone counts as removed.
    if (!copy.remove() && copy.exists())
        ThrowStep(QT_TRANSLATE_NOOP("stampwright::SaveStep", "Removing %1 failed"), copy.fileName(),
                  copy.errorString().toStdString());
}

}  // namespace stampwright
