#include "reports/treasury/imports/stored_bytes_memo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace pelt::test {
namespace {

using reports::treasury::imports::StoredBytesMemo;

// A field of a record in a block with the reader's padding before it: `before` are the bytes that
// precede the field in the block, `field` its own.
struct Stored {
    Stored(std::string before, std::string field)
        : block(std::string(dbf::kRecordPadding, '\x7f') + before + field),
          bytes(block.data() + block.size() - field.size(), field.size()) {}
    std::string block;
    std::string_view bytes;
};

TEST(StoredBytesMemo, OnlyTheFieldsOwnBytesDecideTheReading) {
    // Each width read twice: the same bytes after other ones are remembered; bytes that differ in the
    // field's first or last byte are decoded again.
    for (const std::size_t width : {1, 2, 7, 8, 9, 15, 16}) {
        SCOPED_TRACE(width);
        StoredBytesMemo<std::string, 2> memo;
        int decoded = 0;
        const auto read = [&](const Stored& s) {
            return memo.get(s.bytes, [&] {
                ++decoded;
                return std::string(s.bytes);
            });
        };
        const std::string same(width, '5');
        std::string first = same, last = same;
        first.front() = '6';
        last.back() = '7';
        EXPECT_EQ(read(Stored("abc", same)), same);
        EXPECT_EQ(read(Stored("xyz0123456789", same)), same);
        EXPECT_EQ(decoded, 1);
        EXPECT_EQ(read(Stored("abc", first)), first);
        EXPECT_EQ(read(Stored("abc", last)), last);
        EXPECT_EQ(decoded, 3);
    }
}

TEST(StoredBytesMemo, TwoFieldsReadTogetherAreToldApartByEach) {
    for (const std::size_t width : {1, 3, 8}) {
        SCOPED_TRACE(width);
        StoredBytesMemo<std::string, 2> memo;
        int decoded = 0;
        const auto read = [&](const Stored& a, const Stored& b) {
            return memo.get(a.bytes, b.bytes, [&] {
                ++decoded;
                return std::string(a.bytes) + "/" + std::string(b.bytes);
            });
        };
        const std::string same(width, '5'), other = "6" + std::string(width - 1, '5');
        EXPECT_EQ(read(Stored("abc", same), Stored("def", same)), same + "/" + same);
        EXPECT_EQ(read(Stored("xyz0123456789", same), Stored("", same)), same + "/" + same);
        EXPECT_EQ(decoded, 1);
        EXPECT_EQ(read(Stored("abc", other), Stored("def", same)), other + "/" + same);
        EXPECT_EQ(read(Stored("abc", same), Stored("def", other)), same + "/" + other);
        EXPECT_EQ(decoded, 3);
    }
}

TEST(StoredBytesMemo, AReadingThatFailsIsNotRemembered) {
    StoredBytesMemo<int> memo;
    const Stored bad("", "12a");
    int tries = 0;
    const auto fail = [&]() -> int {
        ++tries;
        throw std::runtime_error("damaged");
    };
    EXPECT_THROW(memo.get(bad.bytes, fail), std::runtime_error);
    EXPECT_THROW(memo.get(bad.bytes, fail), std::runtime_error);
    EXPECT_EQ(tries, 2);
}

}  // namespace
}  // namespace pelt::test
