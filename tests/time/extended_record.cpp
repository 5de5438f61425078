// Writes what the x87 extended format gives for a sample of the 32-bit stamps,
// for time_slow_tests on a machine without that format (scripts/arm64_tests.sh).
//   extended_record <file>
#include <cstdio>

#include "extended_reference.h"
#include "stamp_record.h"

using namespace stampwright;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    if (!reference::kAvailable) {
        std::fprintf(stderr, "extended_record: no 80-bit long double here\n");
        return 1;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 1;
    record::ForEachSampledStamp([&](std::int64_t s) {
        const auto r = record::Record(s, reference::StampToDateTime, reference::DateTimeToStamp);
        std::fwrite(&r, sizeof r, 1, out);
    });
    return std::fclose(out) == 0 ? 0 : 1;
}
