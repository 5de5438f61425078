/*
 * Turns a journal into bytes and back. EncodeHeader gives the magic and the first frame, and each
 * entry's frame is appended after it, so a journal grows without rewriting what is there. Reading
 * goes the other way: NextFrame checks length and checksum, then ParseHeader or ParseEntry takes
 * the payload apart in the order it was written. Failures travel as two kinds of exception, which
 * DecodeJournal turns into Torn or Corrupt. Writer and parser share no description of the layout,
 * so a change to one needs the same change in the other.
 */
#include "app/journal_format.h"

#include <QCryptographicHash>

#include <cstring>
#include <stdexcept>

namespace stampwright {

namespace {

// The first byte of a payload tells the two kinds apart, so a header cannot be parsed as an entry
// even when its checksum holds.
constexpr char kHeaderFrame = 'H';
constexpr char kEntryFrame = 'E';
// Four bytes of length and eight of checksum, as Frame, TEntryEncoder::Finish and NextFrame handle
// them.
constexpr std::size_t kFrameHead = 12;  // length, then checksum
// Far beyond a million rows' step; a larger length is damage, not a step.
constexpr std::uint64_t kLargestFrame = std::uint64_t{1} << 31;

// The first eight bytes of the digest, as they lie in memory, serve as the number.
std::uint64_t Checksum(std::string_view bytes, QCryptographicHash::Algorithm algorithm = QCryptographicHash::Sha256) {
    // One per thread and kind, reset for each use: a shift of a million rows takes a million of them.
    thread_local QCryptographicHash sha(QCryptographicHash::Sha256);
    thread_local QCryptographicHash md5(QCryptographicHash::Md5);
    QCryptographicHash& hash = algorithm == QCryptographicHash::Md5 ? md5 : sha;
    hash.reset();
    hash.addData(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    // A view into the hash object, good only until its next reset; the value is copied out before
    // that.
    const QByteArrayView sum = hash.resultView();
    std::uint64_t value = 0;
    std::memcpy(&value, sum.data(), sizeof value);
    return value;
}

// Lowest byte first, whatever the machine: 0x01020304 as 32 bits becomes 04 03 02 01. A negative
// number goes through its two's complement, so Reader::Get gets the same value back.
template <typename T>
void Put(std::string& out, T value) {
    char bytes[sizeof(T)];
    for (std::size_t k = 0; k < sizeof(T); ++k) bytes[k] = char((std::uint64_t(value) >> (8 * k)) & 0xff);
    out.append(bytes, sizeof(T));
}
// The length goes first, so the text may hold zero bytes or line ends; an empty text is four zero
// bytes.
void PutText(std::string& out, std::string_view text) {
    Put<std::uint32_t>(out, std::uint32_t(text.size()));
    out.append(text);
}

// The checksum covers the payload, not the length before it. TEntryEncoder builds the same layout
// in place without this function.
std::string Frame(std::string payload) {
    std::string frame;
    frame.reserve(kFrameHead + payload.size());
    Put<std::uint32_t>(frame, std::uint32_t(payload.size()));
    Put<std::uint64_t>(frame, Checksum(payload));
    frame += payload;
    return frame;
}

// Not a std::exception, so that DecodeJournal can catch it apart from damage of other kinds.
struct Short {};  // what was read ends before the value

// Reads values off the front of bytes it does not own: they must outlive it and the views Take
// hands out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}
    template <typename T>
    T Get() {
        if (rest_.size() < sizeof(T)) throw Short{};
        std::uint64_t value = 0;
        // The cast to an unsigned byte matters: where char is signed, 0xff would otherwise spread
        // its sign over the higher bytes.
        for (std::size_t k = 0; k < sizeof(T); ++k) value |= std::uint64_t(std::uint8_t(rest_[k])) << (8 * k);
        rest_.remove_prefix(sizeof(T));
        return T(value);
    }
    std::string_view Take(std::size_t count) {
        if (rest_.size() < count) throw Short{};
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }
    // Take checks the length against what is left before the string is made, so a damaged length
    // cannot ask for a huge allocation.
    std::string Text() { return std::string(Take(Get<std::uint32_t>())); }
    bool Done() const { return rest_.empty(); }
    std::size_t Left() const { return rest_.size(); }

private:
    std::string_view rest_;
};

// A frame's payload; nothing at the end of the bytes. Throws Short for one
// cut off, and std::runtime_error for one whose checksum fails.
std::optional<std::string_view> NextFrame(Reader& reader) {
    // Only an end exactly between frames is a proper end; one to eleven stray bytes make Get throw
    // Short.
    if (reader.Done()) return std::nullopt;
    const auto length = reader.Get<std::uint32_t>();
    const auto sum = reader.Get<std::uint64_t>();
    // Checked before Take, so an impossible length counts as damage and not as a frame cut short.
    if (length > kLargestFrame) throw std::runtime_error("length");
    const std::string_view payload = reader.Take(length);
    if (Checksum(payload) != sum) throw std::runtime_error("checksum");
    return payload;
}

JournalHeader ParseHeader(std::string_view payload) {
    Reader r(payload);
    if (r.Get<char>() != kHeaderFrame) throw std::runtime_error("not a header");
    JournalHeader header;
    header.file = r.Text();
    header.canonical = r.Text();
    header.size = r.Get<std::int64_t>();
    const std::string digest = r.Text();
    header.digest = QByteArray(digest.data(), qsizetype(digest.size()));
    header.pid = r.Get<std::int64_t>();
    header.started = r.Get<std::int64_t>();
    // Left-over bytes mean the payload was not laid out as EncodeHeader does it, so nothing read
    // from it is kept.
    if (!r.Done()) throw std::runtime_error("header too long");
    return header;
}

JournalEntry ParseEntry(std::string_view payload) {
    Reader r(payload);
    if (r.Get<char>() != kEntryFrame) throw std::runtime_error("not an entry");
    JournalEntry entry;
    const auto step = r.Get<std::uint8_t>();
    // Checked before the cast, so entry.step holds one of the enum's three values.
    if (step < 1 || step > 3) throw std::runtime_error("step");
    entry.step = JournalStep(step);
    entry.name = r.Text();
    const auto count = r.Get<std::uint32_t>();
    // 4 for the line, 8 for the tail, 4 and 4 for the stamps, 1 for the typed flag. With 50 bytes
    // left a count of 2 passes and 3 is refused, before reserve could ask for memory on a damaged
    // count.
    if (count > r.Left() / 21) throw std::runtime_error("rows");  // each row takes at least 21 bytes
    entry.rows.reserve(count);
    for (std::uint32_t k = 0; k < count; ++k) {
        JournalRow row;
        row.line = r.Get<std::uint32_t>();
        row.tail = r.Get<std::uint64_t>();
        row.was = r.Get<std::int32_t>();
        row.now = r.Get<std::int32_t>();
        if (r.Get<std::uint8_t>()) row.typed = r.Text();
        entry.rows.push_back(std::move(row));
    }
    if (!r.Done()) throw std::runtime_error("entry too long");
    return entry;
}

}  // namespace

// Names a row's text among its file's, not against an adversary: MD5 is fast
// on a million short texts. Never 0, which a cache of them takes for none yet.
std::uint64_t TailDigest(std::string_view tail) { return Checksum(tail, QCryptographicHash::Md5) | 1; }

std::string EncodeHeader(const JournalHeader& header) {
    std::string payload(1, kHeaderFrame);
    PutText(payload, header.file);
    PutText(payload, header.canonical);
    Put<std::int64_t>(payload, header.size);
    PutText(payload, std::string_view(header.digest.constData(), std::size_t(header.digest.size())));
    Put<std::int64_t>(payload, header.pid);
    Put<std::int64_t>(payload, header.started);
    return std::string(kJournalMagic) + Frame(std::move(payload));
}

// The row count is written here, ahead of the rows, so Add must be called exactly that many times;
// ParseEntry refuses a frame with fewer or more.
TEntryEncoder::TEntryEncoder(JournalStep step, std::string_view name, std::size_t rows) {
    // The frame's head is filled in at the end, in place: no copy of the payload.
    frame_.reserve(kFrameHead + 64 + name.size() + rows * 21);
    frame_.assign(kFrameHead, '\0');
    frame_ += kEntryFrame;
    Put<std::uint8_t>(frame_, std::uint8_t(step));
    PutText(frame_, name);
    Put<std::uint32_t>(frame_, std::uint32_t(rows));
}

void TEntryEncoder::Add(std::uint32_t line, std::uint64_t tail, std::int32_t was, std::int32_t now,
                        std::optional<std::string_view> typed) {
    Put<std::uint32_t>(frame_, line);
    Put<std::uint64_t>(frame_, tail);
    Put<std::int32_t>(frame_, was);
    Put<std::int32_t>(frame_, now);
    // The flag keeps no typed date apart from an empty one, which is a 1 followed by a zero
    // length.
    Put<std::uint8_t>(frame_, typed ? 1 : 0);
    if (typed) PutText(frame_, *typed);
}

std::string TEntryEncoder::Finish() {
    // Skips the zeros holding the head's place. The head is as long as they are, so the replace
    // below moves no payload byte.
    const std::string_view payload = std::string_view(frame_).substr(kFrameHead);
    std::string head;
    Put<std::uint32_t>(head, std::uint32_t(payload.size()));
    Put<std::uint64_t>(head, Checksum(payload));
    frame_.replace(0, kFrameHead, head);
    return std::move(frame_);
}

std::string EncodeEntry(const JournalEntry& entry) {
    TEntryEncoder encoder(entry.step, entry.name, entry.rows.size());
    for (const JournalRow& row : entry.rows)
        encoder.Add(row.line, row.tail, row.was, row.now,
                    row.typed ? std::optional<std::string_view>(*row.typed) : std::nullopt);
    return encoder.Finish();
}

DecodedJournal DecodeJournal(std::string_view bytes) {
    DecodedJournal decoded;
    // An empty file is Torn, as is one holding just the start of the magic; a short file with
    // other bytes is Corrupt.
    if (bytes.size() < kJournalMagic.size()) {
        // Made but cut off before its magic was on the disk: a torn first write.
        decoded.damage = kJournalMagic.substr(0, bytes.size()) == bytes ? DecodedJournal::Damage::Torn
                                                                        : DecodedJournal::Damage::Corrupt;
        return decoded;
    }
    if (bytes.substr(0, kJournalMagic.size()) != kJournalMagic) {
        decoded.damage = DecodedJournal::Damage::Corrupt;
        return decoded;
    }
    Reader reader(bytes.substr(kJournalMagic.size()));
    try {
        const std::optional<std::string_view> first = NextFrame(reader);
        // The magic alone, with no header after it, is a first write cut off.
        if (!first) throw Short{};
        JournalContents contents;
        contents.header = ParseHeader(*first);
        while (const std::optional<std::string_view> frame = NextFrame(reader))
            contents.entries.push_back(ParseEntry(*frame));
        // Set only once each frame has parsed, so a damaged journal gives no contents, not even
        // its good steps.
        decoded.contents = std::move(contents);
    } catch (const Short&) {
        decoded.damage = DecodedJournal::Damage::Torn;
    } catch (const std::exception&) {
        decoded.damage = DecodedJournal::Damage::Corrupt;
    }
    return decoded;
}

// Bytes shorter than the magic fail the comparison too. Cut short and damaged are not told apart
// here; DecodeJournal does that.
std::optional<JournalHeader> DecodeJournalHeader(std::string_view bytes) {
    if (bytes.substr(0, kJournalMagic.size()) != kJournalMagic) return std::nullopt;
    Reader reader(bytes.substr(kJournalMagic.size()));
    try {
        if (const std::optional<std::string_view> first = NextFrame(reader)) return ParseHeader(*first);
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace stampwright
