#pragma once
#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stampwright {

// The journal of a file's pending date changes, as bytes: a magic, then
// frames, each its payload's length, a checksum and the payload. The first
// frame is the header; each further one is one step the user took. A journal
// reads back whole or not at all: a frame cut short (a write torn by a crash)
// or one whose checksum fails refuses the whole journal, the last one too.

// One article a step changed, named by its line in the file the journal is
// about and a digest of its bytes after the stamp.
struct JournalRow {
    std::uint32_t line = 0;
    std::uint64_t tail = 0;  // see TailDigest
    std::int32_t was = 0;    // the stamp before the step
    std::int32_t now = 0;    // and after it
    // The date as typed, when the row shows that rather than its stamp's text.
    std::optional<std::string> typed;
    bool operator==(const JournalRow&) const = default;
};

// Undo and redo are steps too: restored, they replay the step they take back
// or make again when it is there, so the history comes back as it was.
enum class JournalStep : std::uint8_t { Edit = 1, Undo = 2, Redo = 3 };

struct JournalEntry {
    JournalStep step = JournalStep::Edit;
    std::string name;  // the step's name as Undo and Redo show it, UTF-8
    std::vector<JournalRow> rows;  // none: the step only put the rows in order (Sort)
    bool operator==(const JournalEntry&) const = default;
};

struct JournalHeader {
    std::string file;       // the path or server address, UTF-8, as the window names it
    std::string canonical;  // the path through its links; the address as it is
    std::int64_t size = -1;
    QByteArray digest;      // SHA-256 of the file as loaded; empty when it could not be taken
    std::int64_t pid = 0;
    std::int64_t started = 0;  // milliseconds since 1970
    bool operator==(const JournalHeader&) const = default;
};

inline constexpr std::string_view kJournalMagic{"QSWJRNL1", 8};

std::uint64_t TailDigest(std::string_view tail);
std::string EncodeHeader(const JournalHeader& header);  // the magic and the header's frame
std::string EncodeEntry(const JournalEntry& entry);     // one frame

// One step's frame written row by row: a shift of a million rows goes
// straight into its bytes, never into rows of its own first.
class TEntryEncoder {
public:
    TEntryEncoder(JournalStep step, std::string_view name, std::size_t rows);
    void Add(std::uint32_t line, std::uint64_t tail, std::int32_t was, std::int32_t now,
             std::optional<std::string_view> typed);
    std::string Finish();  // the frame; the encoder is spent

private:
    std::string frame_;
};

struct JournalContents {
    JournalHeader header;
    std::vector<JournalEntry> entries;
};
struct DecodedJournal {
    enum class Damage { None, Torn, Corrupt };
    Damage damage = Damage::None;
    std::optional<JournalContents> contents;  // only when it read whole
};
DecodedJournal DecodeJournal(std::string_view bytes);

// Just the header, for finding a file's journal without reading its steps;
// nothing when even that does not read whole.
std::optional<JournalHeader> DecodeJournalHeader(std::string_view bytes);

}  // namespace stampwright
