// Writes a realistic Quorvel news file, the same for the same seed:
//   generate_news <articles> <seed> <lf|crlf|mixed> > news.txt
// About 360 bytes an article on average: stamp, title, HTML body, author and
// category separated by bars; stamps strictly decreasing inside 32 bits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {
const char* const kWords[] = {
    "news",  "Quorvel", "update", "release", "garden", "Grüße", "café",   "über",  "team",  "meeting",
    "photo", "gallery", "summer", "winter", "–",      "the",   "and",    "of",    "to",    "a",
    "new",   "site",    "opening", "hours", "«fair»", "event", "member", "club",  "日本",  "music"};

std::string Words(std::mt19937_64& rng, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += ' ';
        out += kWords[rng() % std::size(kWords)];
    }
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: generate_news <articles> <seed> <lf|crlf|mixed>\n");
        return 2;
    }
    const long long articles = std::atoll(argv[1]);
    std::mt19937_64 rng(std::strtoull(argv[2], nullptr, 10));
    const std::string breaks = argv[3];
    // Spread the stamps over the 32-bit range whatever the count.
    const std::int64_t span = 4000000000LL;
    const std::int64_t meanStep = articles > 0 ? std::max<std::int64_t>(2, span / articles) : 2;
    std::int64_t stamp = 2147483647LL - 1000;
    std::string line;
    for (long long i = 0; i < articles; ++i) {
        line.clear();
        line += std::to_string(stamp);
        line += '|';
        line += Words(rng, 3 + static_cast<int>(rng() % 5));
        line += "|<p>";
        line += Words(rng, 20 + static_cast<int>(rng() % 36));
        line += "</p><p><b>";
        line += Words(rng, 2);
        line += "</b> <a href=\"http://www.example.com/";
        line += std::to_string(rng() % 100000);
        line += "\">more</a></p>|";
        line += (rng() % 2) ? "admin" : "editor";
        line += '|';
        line += kWords[rng() % std::size(kWords)];
        const char* brk = breaks == "lf" ? "\n" : breaks == "crlf" ? "\r\n" : (rng() % 2 ? "\n" : "\r\n");
        line += brk;
        std::fwrite(line.data(), 1, line.size(), stdout);
        stamp -= 1 + static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(2 * meanStep - 1));
    }
    return 0;
}
