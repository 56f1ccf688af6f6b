#pragma once
// The benchmarks' hand-written DBF output: a dBASE III table of character and numeric fields built in
// one buffer (header, records, end mark) and written at once. Nothing of the platform's writer is used.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::bench {

class DbfOut {
public:
    struct Field {
        std::string name;  // upper case
        char type;         // 'C' or 'N'
        int width, decimals = 0;
    };
    // `records`: how many will be added, for the buffer's size.
    DbfOut(std::vector<Field> fields, std::size_t records, unsigned char codePageMark = 0xC9)
        : fields_(std::move(fields)) {
        const std::size_t headerSize = 32 + 32 * fields_.size() + 1;
        std::size_t recordSize = 1;
        for (const Field& f : fields_) recordSize += static_cast<std::size_t>(f.width);
        bytes_.reserve(headerSize + recordSize * records + 1);
        bytes_.assign(headerSize, '\0');
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        bytes_[0] = 0x03;
        bytes_[1] = static_cast<char>(local.tm_year);
        bytes_[2] = static_cast<char>(local.tm_mon + 1);
        bytes_[3] = static_cast<char>(local.tm_mday);
        store(8, headerSize, 2);
        store(10, recordSize, 2);
        bytes_[29] = static_cast<char>(codePageMark);
        std::size_t offset = 1;
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            char* d = &bytes_[32 + 32 * i];
            fields_[i].name.copy(d, std::min<std::size_t>(fields_[i].name.size(), 10));
            d[11] = fields_[i].type;
            store(32 + 32 * i + 12, offset, 4);
            d[16] = static_cast<char>(fields_[i].width);
            d[17] = static_cast<char>(fields_[i].decimals);
            offset += static_cast<std::size_t>(fields_[i].width);
        }
        bytes_[headerSize - 1] = '\r';
    }
    // A new live record of blanks; the fields follow in order.
    void record() {
        bytes_.push_back(' ');
        ++records_;
        next_ = 0;
    }
    // Text already in the table's code page, cut to the width and padded with blanks.
    void text(std::string_view value) {
        const auto width = static_cast<std::size_t>(fields_[next_++].width);
        const std::size_t size = std::min(value.size(), width);
        bytes_.append(value.substr(0, size));
        bytes_.append(width - size, ' ');
    }
    // A field left blank.
    void blank() { bytes_.append(static_cast<std::size_t>(fields_[next_++].width), ' '); }
    // A number given as its mantissa at the field's decimals, right-aligned.
    void number(std::int64_t mantissa) {
        const Field& f = fields_[next_++];
        char digits[32];
        char* end = digits;
        const std::uint64_t m =
            mantissa < 0 ? 0 - static_cast<std::uint64_t>(mantissa) : static_cast<std::uint64_t>(mantissa);
        if (mantissa < 0) *end++ = '-';
        std::uint64_t unit = 1;
        for (int i = 0; i < f.decimals; ++i) unit *= 10;
        end = std::to_chars(end, digits + sizeof digits, m / unit).ptr;
        if (f.decimals > 0) {
            *end++ = '.';
            for (std::uint64_t u = unit / 10, rest = m % unit; u > 0; u /= 10)
                *end++ = static_cast<char>('0' + rest / u % 10);
        }
        const auto size = static_cast<std::size_t>(end - digits);
        const auto width = static_cast<std::size_t>(f.width);
        if (size > width) throw std::runtime_error("a number does not fit its field");
        bytes_.append(width - size, ' ');
        bytes_.append(digits, size);
    }
    void write(const std::filesystem::path& file) {
        store(4, records_, 4);
        bytes_.push_back('\x1A');
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (out == nullptr) throw std::runtime_error("the table does not open");
        std::fwrite(bytes_.data(), 1, bytes_.size(), out);
        std::fclose(out);
    }

private:
    void store(std::size_t at, std::size_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes_[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
    std::vector<Field> fields_;
    std::string bytes_;
    std::size_t records_ = 0, next_ = 0;
};

}  // namespace pelt::bench
