#pragma once
// The bytes of a DBF file: its fields by the descriptors and the raw text of a record's field.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pelt::test {

// The bytes of a DBF file: its fields by the descriptors and the raw text of a record's field.
struct DbfBytes {
    explicit DbfBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        const auto u16 = [&](std::size_t at) {
            return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
                   static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
        };
        records = static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5]) << 8;
        header = u16(8);
        length = u16(10);
        std::size_t offset = 1;
        for (std::size_t at = 32; bytes[at] != '\x0d'; at += 32) {
            const std::string name(bytes.data() + at, strnlen(bytes.data() + at, 11));
            const std::size_t width = static_cast<unsigned char>(bytes[at + 16]);
            fields[name] = {offset, width};
            order.push_back(name);
            offset += width;
        }
    }
    std::string field(std::size_t record, const std::string& name) const {
        const auto [offset, width] = fields.at(name);
        return bytes.substr(header + record * length + offset, width);
    }
    std::string bytes;
    std::size_t records = 0, header = 0, length = 0;
    std::map<std::string, std::pair<std::size_t, std::size_t>> fields;
    std::vector<std::string> order;
};

}  // namespace pelt::test
