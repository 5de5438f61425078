// Loads a news file, gives its first row another date and saves it: one save
// in a process of its own, for tests that kill it before it is done.
//   save_once <news file> [yes|no]   (the answer when asked to save without a backup)
// A warning of a saved file is written to the standard output.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "news/news_document.h"
#include "news/news_errors.h"
#include "document_files.h"

using namespace stampwright;

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const bool answer = argc < 3 || std::strcmp(argv[2], "no") != 0;
    try {
        TNewsDocument doc;
        LoadDocument(doc, path, RegionalSettings{}, 2026);
        if (doc.SetRowDate(0, "1/1/1970 0:00:09", RegionalSettings{}, 2026).result != DateEditResult::Done) return 2;
        (void)::getppid();  // marks where the save begins, for a trace of its system calls
        const auto report = SaveDocumentAs(doc, path, [&](const BackupResult&) { return answer; });
        if (report && !report->syncWarning.empty()) std::printf("warning: %s\n", report->syncWarning.c_str());
        return report ? 0 : 1;
    } catch (const EWriteError& e) {
        std::fprintf(stderr, "%s: %s\n", e.what(), e.Reason().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 3;
}
