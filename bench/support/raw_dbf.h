#pragma once
// The benchmarks' hand-written DBF access: a table's bytes read whole, its records' fields found by
// offset, numbers parsed straight from their digits. Nothing of the platform's readers is used.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::bench {

// A DBF file's bytes and the layout of its records.
class RawTable {
public:
    // With `headerOnly` the records are left in the file (see eachRecord).
    explicit RawTable(const std::filesystem::path& file, bool headerOnly = false) {
        std::ifstream in(file, std::ios::binary);
        const std::size_t size = std::filesystem::file_size(file);
        bytes_.resize(std::min<std::size_t>(size, 32));
        in.read(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
        if (bytes_.size() < 32) throw std::runtime_error("short table");
        records_ = word(4, 4);
        header_ = word(8, 2);
        recordSize_ = word(10, 2);
        if (header_ < 32 || size < header_ + records_ * recordSize_) throw std::runtime_error("short table");
        bytes_.resize(headerOnly ? header_ : size);
        in.read(bytes_.data() + 32, static_cast<std::streamsize>(bytes_.size() - 32));
        std::size_t offset = 1;
        for (std::size_t at = 32; at + 32 <= header_ && bytes_[at] != '\r'; at += 32) {
            const std::size_t size = static_cast<unsigned char>(bytes_[at + 16]);
            fields_.push_back(
                {std::string(bytes_.data() + at, strnlen(bytes_.data() + at, 11)), offset, size});
            offset += size;
        }
    }
    struct Field {
        std::string name;
        std::size_t offset, size;
    };
    // By name in any case.
    const Field& field(std::string_view name) const {
        const auto same = [](char a, char b) { return (a | 0x20) == (b | 0x20); };
        for (const Field& f : fields_)
            if (std::equal(f.name.begin(), f.name.end(), name.begin(), name.end(), same)) return f;
        throw std::runtime_error("no such field");
    }
    std::size_t records() const { return records_; }
    const char* record(std::size_t i) const { return bytes_.data() + header_ + i * recordSize_; }

    // Hands each record of `file` (the table this one read) to `each`, read in blocks of about 1 MB.
    template <class Each>
    void eachRecord(const std::filesystem::path& file, Each&& each) const {
        std::ifstream in(file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(header_));
        const std::size_t perBlock = std::max<std::size_t>(1, (std::size_t{1} << 20) / recordSize_);
        std::vector<char> block(perBlock * recordSize_);
        for (std::size_t done = 0; done < records_;) {
            const std::size_t n = std::min(perBlock, records_ - done);
            if (!in.read(block.data(), static_cast<std::streamsize>(n * recordSize_)))
                throw std::runtime_error("short table");
            for (std::size_t i = 0; i < n; ++i) each(block.data() + i * recordSize_);
            done += n;
        }
    }

private:
    std::size_t word(std::size_t at, int size) const {
        std::size_t n = 0;
        for (int i = size - 1; i >= 0; --i)
            n = n << 8 | static_cast<unsigned char>(bytes_[at + static_cast<std::size_t>(i)]);
        return n;
    }
    std::string bytes_;
    std::size_t records_ = 0, header_ = 0, recordSize_ = 0;
    std::vector<Field> fields_;
};

inline std::string_view trimmed(const char* at, std::size_t size) {
    std::string_view v(at, size);
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return v;
}

// The mantissa at `scale` decimals of a numeric field: blanks, a sign, digits, a point and more digits.
inline std::int64_t mantissaOf(const char* at, std::size_t size, int scale = 2) {
    const std::string_view v = trimmed(at, size);
    std::int64_t n = 0;
    bool negative = false;
    int decimals = -1;
    for (const char c : v) {
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            decimals = 0;
        } else if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
            if (decimals >= 0) ++decimals;
        }
    }
    for (decimals = std::max(decimals, 0); decimals < scale; ++decimals) n *= 10;
    return negative ? -n : n;
}

// A field of a record: its mantissa at `scale` decimals, its text without blanks around it, its date as
// the number YYYYMMDD (0 for a blank date).
inline std::int64_t mantissaAt(const char* record, const RawTable::Field& f, int scale = 2) {
    return mantissaOf(record + f.offset, f.size, scale);
}
inline std::string_view textAt(const char* record, const RawTable::Field& f) {
    return trimmed(record + f.offset, f.size);
}
inline int dateAt(const char* record, const RawTable::Field& f) {
    if (record[f.offset] == ' ') return 0;
    int v = 0;
    for (std::size_t i = 0; i < 8; ++i) v = v * 10 + (record[f.offset + i] - '0');
    return v;
}

}  // namespace pelt::bench
