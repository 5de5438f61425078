#pragma once
#include <stdexcept>
#include <string>
#include <utility>

namespace stampwright {

// A file that cannot be opened or created: the path and the system's reason
// are kept apart, so that the message can be given in the user's language.
class EFileError : public std::runtime_error {
public:
    const std::string& Path() const { return path_; }
    const std::string& SystemReason() const { return reason_; }

protected:
    EFileError(const char* verb, std::string path, std::string reason)
        : EFileError(std::string("Cannot ") + verb + " file \"" + path + "\". " + reason, path, reason, 0) {}
    // The whole message given; the parts are copied, not moved, since the message is built from them.
    EFileError(const std::string& message, const std::string& path, const std::string& reason, int)
        : std::runtime_error(message), path_(path), reason_(reason) {}

private:
    std::string path_, reason_;
};

// "Cannot open file "<path>". <reason>"
class EFOpenError : public EFileError {
public:
    EFOpenError(std::string path, std::string reason) : EFileError("open", std::move(path), std::move(reason)) {}
};

// "Cannot create file "<path>". <reason>"
class EFCreateError : public EFileError {
public:
    EFCreateError(std::string path, std::string reason) : EFileError("create", std::move(path), std::move(reason)) {}

protected:
    EFCreateError(const std::string& message, const std::string& path, const std::string& reason)
        : EFileError(message, path, reason, 0) {}
};

// A save refused before anything was written because the folder takes no new
// file (neither the new text's nor the backup), whatever the file itself allows.
class EFolderClosed : public EFCreateError {
public:
    EFolderClosed(const std::string& path, std::string folder, const std::string& reason)
        : EFCreateError("\"" + path + "\" cannot be saved: no file can be made in the folder \"" + folder + "\" (" +
                            reason + ")",
                        path, reason),
          folder_(std::move(folder)) {}
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

// A save refused before anything was written because the file itself may not
// be written: it is not replaced behind the user's back.
class EFileReadOnly : public EFCreateError {
public:
    EFileReadOnly(const std::string& path, const std::string& reason)
        : EFCreateError("\"" + path + "\" cannot be saved: the file may not be written (" + reason + ")", path, reason) {}
};

// The message stays the same for every write failure; the reason names the
// step that failed and the system's own text, for the explanation under it.
class EWriteError : public std::runtime_error {
public:
    explicit EWriteError(std::string reason) : std::runtime_error("Stream write error"), reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

// A save told to stop before its new text took the old one's place: the file
// and its backup are as they were. Not a write error, so that no caller shows
// it as one.
class ESaveStopped : public std::exception {
public:
    const char* what() const noexcept override { return "Save stopped"; }
};

class EStringListError : public std::runtime_error {
public:
    explicit EStringListError(long long index)
        : std::runtime_error("List index out of bounds (" + std::to_string(index) + ")"), index_(index) {}
    long long Index() const { return index_; }

private:
    long long index_;
};

// A step of a save, named in the user's language for a write error's reason:
// step is marked with QT_TRANSLATE_NOOP("stampwright::SaveStep", ...), and a
// name, when given, takes its %1.
std::string SaveStep(const char* step, const std::string& name = {});

// The system's text for an error, without trailing blanks, line breaks or periods,
// since the error display ends the whole message with one period.
std::string SystemErrorText(std::string text);

}  // namespace stampwright
