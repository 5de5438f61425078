#pragma once
// A document loaded and saved in one call, as the window does it in steps
// (Read on a worker, Adopt; SaveNewsFile, Saved).
#include <QString>

#include <exception>
#include <optional>

#include "news/news_document.h"
#include "news/news_writer.h"

namespace stampwright {

// Read and Adopt, then throws the error that stopped the reading, if any:
// the list is replaced even then. When the file cannot be read at all,
// nothing changes.
inline void LoadDocument(TNewsDocument& doc, const QString& path, const RegionalSettings& settings, int currentYear,
                         const TNewsDocument::LoadProgress& progress = {}) {
    TNewsDocument::LoadedFile file = TNewsDocument::Read(path, settings, currentYear, progress);
    const std::exception_ptr error = file.error;
    doc.Adopt(std::move(file));
    if (error) std::rethrow_exception(error);
}

// Saves the document to path, which then is its own; nothing changes when
// ask said no. Throws as SaveNewsFile does, and for an incomplete list.
inline std::optional<SaveReport> SaveDocumentAs(TNewsDocument& doc, const QString& path,
                                                const AskSaveWithoutBackup& ask = {}) {
    doc.RefuseIncompleteSave();
    std::optional<SaveReport> report = SaveNewsFile(path, doc.Items(), ask);
    if (report) doc.Saved(path, report->written);
    return report;
}

}  // namespace stampwright
