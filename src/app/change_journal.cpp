#include "app/change_journal.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <memory>

#include "app/background.h"
#include "app/journal_restore.h"
#include "app/news_session.h"
#include "app/server_copy.h"

namespace stampwright {

namespace {

// A step as the window's thread sees it; its rows' digests are worked out
// on the journal's thread, from bytes kept alive by the buffers.
struct Capture {
    struct Row {
        std::uint32_t line;
        std::int32_t was;
        std::int32_t now;
        std::uint32_t typed;  // 0: none, else 1 + its index in typedEnds
        std::string_view tail;
        std::uint32_t id;
    };
    JournalStep step = JournalStep::Edit;
    std::string name;
    std::vector<Row> rows;
    // The dates as typed, end to end: a shift may type a million of them.
    std::string typedText;
    std::vector<std::size_t> typedEnds;
    std::vector<std::shared_ptr<RowBytes>> buffers;
    std::size_t listRows = 0;

    std::string_view Typed(std::uint32_t index) const {
        const std::size_t start = index > 1 ? typedEnds[index - 2] : 0;
        return std::string_view(typedText).substr(start, typedEnds[index - 1] - start);
    }
};

// Straight from the capture into the frame's bytes: no rows of the entry in between.
std::string EncodeCapture(const Capture& capture, TChangeJournal::TailCache& cache) {
    TEntryEncoder encoder(capture.step, capture.name, capture.rows.size());
    for (const Capture::Row& row : capture.rows) {
        // A row's text never changes: its digest is worked out once per reading of the file.
        std::uint64_t& digest = cache.At(row.id, capture.listRows);
        if (!digest) digest = TailDigest(row.tail);
        encoder.Add(row.line, digest, row.was, row.now,
                    row.typed ? std::optional<std::string_view>(capture.Typed(row.typed)) : std::nullopt);
    }
    return encoder.Finish();
}

std::string CanonicalOf(const QString& path) {
    if (IsServerPath(path)) return path.toStdString();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return (canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical).toStdString();
}

}  // namespace

std::uint64_t& TChangeJournal::TailCache::At(std::uint32_t id, std::size_t rows) {
    if (dense_.empty() && sparse_.size() >= 4096 && sparse_.size() > rows / 16) {
        // Most rows by now: a table by id costs less than a map.
        dense_.assign(std::max<std::size_t>(rows, id + std::size_t{1}), 0);
        for (const auto& [known, digest] : sparse_)
            if (known < dense_.size()) dense_[known] = digest;
        sparse_ = {};
    }
    if (dense_.empty()) return sparse_[id];
    if (id >= dense_.size()) dense_.resize(id + std::size_t{1}, 0);
    return dense_[id];
}

TChangeJournal::TChangeJournal(TNewsSession& session, QObject* parent)
    : QObject(parent),
      session_(session),
      background_(new TBackground(this)),
      writer_(*background_),
      folder_(JournalFolder()) {
    connect(&session_, &TNewsSession::rowsReplaced, this, [this] {
        tails_ = std::make_shared<TailCache>();  // the old one may still be in use on the journal's thread
        Drop();
        Baseline();
    });
    connect(&session_, &TNewsSession::cleanChanged, this, [this](bool clean) {
        if (!clean) return;
        Drop();
        Baseline();
    });
    connect(&session_, &TNewsSession::stepMade, this, &TChangeJournal::StepMade);
    Baseline();
}

// Closing the window: its changes were saved or discarded (the window asked), so the journal goes too.
TChangeJournal::~TChangeJournal() { Drop(); }

void TChangeJournal::Baseline() {
    // While clean the rows stand as their file holds them: row k is line k.
    const TListItems& items = session_.Items();
    lineOfId_.assign(items.Count(), 0);
    for (std::size_t k = 0; k < items.Count(); ++k)
        if (items[k].Id() < lineOfId_.size()) lineOfId_[items[k].Id()] = std::uint32_t(k);
}

void TChangeJournal::Drop() {
    if (!open_) return;
    open_ = false;
    writer_.Queue([](TJournalFile& file) { file.Remove(); });
}

QString TChangeJournal::HashedFile() const {
    if (session_.ServerCopy()) return QString::fromStdString(session_.ServerCopy()->local);
    return session_.Path();
}

QByteArray TChangeJournal::DigestOf(const QString& path, const FileIdentity& expected, std::int64_t& size) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || FileIdentity::OfOpen(file) != expected) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    // Written to meanwhile: these bytes may not be the ones the rows were read from.
    if (FileIdentity::OfOpen(file) != expected) return {};
    size = file.size();
    return hash.result();
}

QByteArray TChangeJournal::DigestOf(KnownDigest& known, const QString& path, const FileIdentity& expected,
                                   std::int64_t& size) {
    if (known.path == path && known.identity == expected && !known.digest.isEmpty()) {
        size = known.size;
        return known.digest;
    }
    known = KnownDigest{path, expected, DigestOf(path, expected, size), size};
    return known.digest;
}

void TChangeJournal::StepMade(const EditRecord& record, TStepKind kind) {
    if (session_.IsClean()) return;  // the journal went with the change back to clean
    const TListItems& items = session_.Items();
    auto capture = std::make_shared<Capture>();
    capture->step = kind == TStepKind::Edit ? JournalStep::Edit
                  : kind == TStepKind::Undo ? JournalStep::Undo
                                            : JournalStep::Redo;
    const bool back = kind == TStepKind::Undo;
    capture->name = (back ? session_.RedoText() : session_.UndoText()).toStdString();
    capture->rows.reserve(record.rows.size());
    for (const RowChange& change : record.rows) {
        const std::size_t at = back ? change.before : change.after;
        const RowState& was = back ? change.now : change.was;
        const RowState& now = back ? change.was : change.now;
        const std::uint32_t id = items[at].Id();
        Capture::Row row{id < lineOfId_.size() ? lineOfId_[id] : id, was.stamp, now.stamp, 0, items.Tail(at), id};
        if (items.ShowsTyped(at)) {
            items.AppendCaption(capture->typedText, at);
            capture->typedEnds.push_back(capture->typedText.size());
            row.typed = std::uint32_t(capture->typedEnds.size());
        }
        capture->rows.push_back(row);
    }
    capture->buffers = items.Buffers();
    capture->listRows = items.Count();
    if (!open_) {
        open_ = true;
        auto header = std::make_shared<JournalHeader>();
        header->file = session_.Path().toStdString();
        header->pid = ::getpid();
        header->started = QDateTime::currentMSecsSinceEpoch();
        writer_.Queue([header, folder = folder_, hashed = HashedFile(), path = session_.Path(),
                       expected = session_.Document().OnDisk(), known = known_](TJournalFile& file) {
            header->canonical = CanonicalOf(path);
            header->digest = DigestOf(*known, hashed, expected, header->size);
            file.Create(folder, JournalFileName(header->canonical));
            file.Append(EncodeHeader(*header));
        });
    }
    writer_.Queue([capture, cache = tails_](TJournalFile& file) {
        if (!file.IsOpen()) return;  // it could not be made
        file.Append(EncodeCapture(*capture, *cache));
        file.Sync();
    });
}

void TChangeJournal::FindLeft(std::function<void(std::optional<Left>)> found) {
    auto result = std::make_shared<std::optional<Left>>();
    const QString path = session_.Path();
    const TListItems& items = session_.Items();
    writer_.Queue([result, folder = folder_, path, hashed = HashedFile(), expected = session_.Document().OnDisk(),
                   rows = items.Buffers(), known = known_](TJournalFile&) {
        // Worked out now, while nothing waits for it, for this file's first change too.
        std::int64_t size = -1;
        const QByteArray digest = DigestOf(*known, hashed, expected, size);
        std::vector<TLeftJournal> left = FindLeftJournals(folder, CanonicalOf(path));
        if (left.empty()) return;
        Left newest;
        newest.path = left.back().path;
        newest.journal = DecodeJournal(left.back().bytes);
        if (newest.journal.contents) {
            const JournalHeader& header = newest.journal.contents->header;
            newest.fileUnchanged = !digest.isEmpty() && digest == header.digest && size == header.size;
        }
        newest.rows = rows;
        *result = std::move(newest);
    });
    AfterWrites([this, result, found = std::move(found)]() mutable {
        std::optional<Left>& left = *result;
        // Only a journal of the very file the rows were just read from has
        // its articles' texts compared: those it names are taken here, and
        // hashed off this thread. Most openings find no journal at all.
        if (!left || !left->fileUnchanged || !left->journal.contents || !session_.IsClean() ||
            session_.HistoryCount() != 0 || left->rows != session_.Items().Buffers())
            return found(std::move(left));
        auto tails = std::make_shared<TailsOfLines>(TailsOfNamedLines(*left->journal.contents, session_.Items()));
        writer_.Queue([result, tails](TJournalFile&) {
            (*result)->tailsMatch = TailsMatch(*(*result)->journal.contents, *tails);
        });
        AfterWrites([result, found = std::move(found)] { found(std::move(*result)); });
    });
}

void TChangeJournal::DropLeft(const std::string& path) {
    writer_.Queue([path](TJournalFile&) { RemoveJournal(path); });
}

void TChangeJournal::AfterWrites(std::function<void()> done) {
    writer_.Queue([post = background_->MakePoster(), done = std::move(done)](TJournalFile&) { post(done); });
}

}  // namespace stampwright
