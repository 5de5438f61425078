/*
 * Compares the portable stamp conversions with the x87 extended format over the 32-bit range.
 * Where that format exists, the first test splits the range among threads, each counting its own
 * mismatches and adding them to shared atomics at the end. Elsewhere the second test reads a
 * recorded sample from a file and compares it record by record, in the order in which
 * ForEachSampledStamp visits the stamps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "extended_reference.h"
#include "stamp_record.h"
#include "time/stamp_conversion.h"

using namespace stampwright;

// Every 32-bit stamp converts to the very bits the extended format gave, and
// back; every 64th also next to the half seconds around it, where the way back
// rounds one way or the other.
TEST(EveryStamp, ConvertsBitForBitLikeTheExtendedFormat) {
    if (!reference::kAvailable) GTEST_SKIP() << "no 80-bit long double to compare with here";
    std::atomic<std::int64_t> mismatches{0}, firstMismatch{INT64_MAX};
    auto sweep = [&](std::int64_t from, std::int64_t to) {
        // Counted locally, so that the threads don't contend for the atomics on each stamp.
        std::int64_t bad = 0, first = INT64_MAX;
        auto fail = [&](std::int64_t s) {
            if (bad++ == 0) first = s;
        };
        for (std::int64_t s = from; s < to; ++s) {
            const double want = reference::StampToDateTime(s);
            if (std::bit_cast<std::uint64_t>(StampToDateTime(s)) != std::bit_cast<std::uint64_t>(want)) fail(s);
            // The way back starts from the reference value, not from the result tested above, so
            // an error in one direction can't hide one in the other.
            if (DateTimeToStamp(want) != reference::DateTimeToStamp(want)) fail(s);
            if (s % 64 == 0) {
                const double half = want + 0.5 / 86400.0;
                // Day values in this range are all positive, so stepping towards 0.0 gives the
                // double just below the half second and towards 1e9 the one just above.
                for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e9)})
                    if (DateTimeToStamp(v) != reference::DateTimeToStamp(v)) fail(s);
            }
        }
        mismatches += bad;
        if (bad) firstMismatch = std::min<std::int64_t>(firstMismatch, first);
    };
    // hardware_concurrency may return 0, which would divide by zero below.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    const std::int64_t first = INT32_MIN, end = std::int64_t{INT32_MAX} + 1;
    // Rounded up so that the parts cover the whole range. With 3 threads the step is 1431655766,
    // and the last part would run 2 past the end without the std::min below.
    const std::int64_t step = (end - first + threads - 1) / threads;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back(sweep, first + t * step, std::min(end, first + (t + 1) * step));
    for (auto& w : workers) w.join();
    EXPECT_EQ(mismatches.load(), 0) << "first at stamp " << firstMismatch.load();
}

// Where the extended format is missing (arm64), a sample of the sweep against
// what a machine with it recorded: STAMPWRIGHT_EXTENDED_RECORD names the file.
TEST(EveryStamp, ASampleConvertsLikeTheExtendedFormatsRecord) {
    const char* path = std::getenv("STAMPWRIGHT_EXTENDED_RECORD");
    if (!path) {
        if (reference::kAvailable) GTEST_SKIP() << "the whole sweep compares with the extended format itself here";
        GTEST_SKIP() << "no 80-bit long double here, and no record of one given in STAMPWRIGHT_EXTENDED_RECORD";
    }
    std::FILE* in = std::fopen(path, "rb");
    ASSERT_NE(in, nullptr) << path;
    // One slot more than the sample needs: a file that is too long then reads as kCount + 1
    // records and fails the check, instead of passing as complete.
    std::vector<record::StampRecord> recorded(record::kCount + 1);
    const std::size_t read = std::fread(recorded.data(), sizeof recorded[0], recorded.size(), in);
    std::fclose(in);
    ASSERT_EQ(read, static_cast<std::size_t>(record::kCount)) << "a record of another sample, or cut short";
    std::size_t i = 0, mismatches = 0;
    record::ForEachSampledStamp([&](std::int64_t s) {
        const record::StampRecord& want = recorded[i++];
        ASSERT_EQ(want.stamp, s) << "a record of another sample";
        // The counter rises only on a mismatch; the first five are reported singly and the rest
        // show in the total below.
        if (record::Record(s, StampToDateTime, DateTimeToStamp) != want && mismatches++ < 5) {
            ADD_FAILURE() << "stamp " << s << " converts otherwise than the extended format";
        }
    });
    EXPECT_EQ(mismatches, 0u);
}
