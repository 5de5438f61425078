#pragma once
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace stampwright {

// A news file's bytes as far as telling them apart needs: their size, a
// digest of their lines in order, and a fingerprint of each article's text
// after its stamp, so that two versions can say which articles one has that
// the other lacks. Read on any thread but the window's.
struct TFileContents {
    std::int64_t size = 0;
    QByteArray digest;
    std::vector<std::uint64_t> articles;  // sorted

    // Nothing when the file cannot be read (gone, unreadable, not a file).
    static std::optional<TFileContents> Read(const QString& path);
    static TFileContents Of(const QByteArray& bytes);

    bool SameBytes(const TFileContents& other) const { return size == other.size && digest == other.digest; }
};

// The articles after has that before lacks, and those before has that after
// lacks, counted as multisets: an article whose text changed is one of each,
// one whose date alone changed is neither.
struct TArticleCounts {
    std::size_t added = 0;
    std::size_t removed = 0;
    friend bool operator==(const TArticleCounts&, const TArticleCounts&) = default;
};
TArticleCounts CompareArticles(const TFileContents& before, const TFileContents& after);

}  // namespace stampwright
