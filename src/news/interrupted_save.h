#pragma once
// The copy of the previous text that a save writing into the file itself
// keeps beside it while it writes. It goes once the new text is on the disk,
// so finding it means that such a save was cut short (killed, power lost)
// and the file may hold part of the new text. Each call waits for the disk:
// not for the window's thread.
#include <QString>

namespace stampwright {

// "<path>.before-save", beside the path as given (a link, not what it names).
// Where that name would be longer than a file name may be, the file's name is
// cut at a character's boundary and a short hash of the whole name follows
// it, so that the copy always has a name, and the same one at every load.
QString InterruptedSavePath(const QString& path);

// Whether a regular file has that name.
bool HasInterruptedSave(const QString& path);

// Throws EWriteError, naming the copy and saying what to do, while a save cut
// short has left one for path: a save over it would leave the copy to be
// offered back over the newer text.
void RefuseOverInterruptedSave(const QString& path);

// Writes the copy's bytes back into the file itself, so that its owner and
// other names stay, waits until they are on the disk and then removes the
// copy. Throws EFCreateError when the file cannot be opened and EWriteError
// (Reason() names the step) when reading the copy or writing fails; the copy
// stays then.
void PutBackInterruptedSave(const QString& path);

// Removes the copy; throws EWriteError when it stays.
void DiscardInterruptedSave(const QString& path);

}  // namespace stampwright
