#pragma once
// The memo values of a table: its FPT file, opened at the first memo asked for and kept open.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace pelt::dbf {
class MemoReader;
}

namespace lotrix {

struct MemoText {
    std::string text;
    bool found = false;  // false: `text` is the error mark "Err" or "Err.pos"
};

class DbfMemo {
public:
    explicit DbfMemo(std::filesystem::path table);
    ~DbfMemo();
    DbfMemo(const DbfMemo&) = delete;
    DbfMemo& operator=(const DbfMemo&) = delete;

    // The memo a field's bytes point to: text up to its first zero byte, unconverted; a binary memo as
    // two lower-case hexadecimal digits per byte. "Err" for every memo when the memo file cannot be
    // opened (tried once), "Err.pos" when the block cannot be read.
    MemoText read(std::string_view fieldBytes, bool binary);

private:
    enum class State { NotTried, Failed, Open };

    std::filesystem::path table_;
    State state_ = State::NotTried;
    std::unique_ptr<pelt::dbf::MemoReader> reader_;
};

}  // namespace lotrix
