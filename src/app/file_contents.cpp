#include "app/file_contents.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <string_view>

namespace stampwright {

namespace {

// Builds the contents chunk by chunk, so that a large file is never in memory
// twice; a line may span chunks.
class ContentsBuilder {
public:
    void Add(QByteArrayView bytes) {
        size_ += bytes.size();
        qsizetype start = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != '\n') continue;
            if (partial_.isEmpty()) {
                AddLine(bytes.sliced(start, i - start));
            } else {
                partial_.append(bytes.sliced(start, i - start));
                AddLine(partial_);
                partial_.clear();
            }
            start = i + 1;
        }
        partial_.append(bytes.sliced(start));
    }
    TFileContents Finish() {
        if (!partial_.isEmpty()) AddLine(partial_);
        TFileContents contents;
        contents.size = size_;
        contents.digest = QByteArray(reinterpret_cast<const char*>(&digest_), sizeof digest_);
        std::sort(articles_.begin(), articles_.end());
        contents.articles = std::move(articles_);
        return contents;
    }

private:
    void AddLine(QByteArrayView line) {
        // Every line in its order, its CR and blank lines too: any change of
        // the bytes that keeps the size changes the digest.
        digest_ = (digest_ ^ Hash(line)) * 0x100000001b3u;
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty()) return;
        // The stamp is the line's leading number; what follows is the article.
        qsizetype at = line.startsWith('-') ? 1 : 0;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
        const QByteArrayView text = line.sliced(at);
        articles_.push_back(Hash(text));
    }
    static std::uint64_t Hash(QByteArrayView bytes) {
        return std::hash<std::string_view>{}(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    }

    // Of the lines in order; 64 bits, as no one is expected to forge a collision.
    std::uint64_t digest_ = 0xcbf29ce484222325u;
    std::int64_t size_ = 0;
    QByteArray partial_;
    std::vector<std::uint64_t> articles_;
};

}  // namespace

std::optional<TFileContents> TFileContents::Read(const QString& path) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    ContentsBuilder builder;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        builder.Add(QByteArrayView(chunk.constData(), got));
    }
    return builder.Finish();
}

TFileContents TFileContents::Of(const QByteArray& bytes) {
    ContentsBuilder builder;
    builder.Add(bytes);
    return builder.Finish();
}

TArticleCounts CompareArticles(const TFileContents& before, const TFileContents& after) {
    TArticleCounts counts;
    auto b = before.articles.begin();
    auto a = after.articles.begin();
    while (b != before.articles.end() || a != after.articles.end()) {
        if (a == after.articles.end() || (b != before.articles.end() && *b < *a)) {
            ++counts.removed;
            ++b;
        } else if (b == before.articles.end() || *a < *b) {
            ++counts.added;
            ++a;
        } else {
            ++a;
            ++b;
        }
    }
    return counts;
}

}  // namespace stampwright
