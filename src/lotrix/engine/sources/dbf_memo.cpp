/*
 * Fetches the memos of a table on demand. The first read looks for the memo file and tries to open
 * it; later reads reuse that outcome, whether it is an open reader or a failure. Failures come
 * back as short marks in the text, so the caught exceptions go no further.
 */
#include "lotrix/engine/sources/dbf_memo.h"

#include <algorithm>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/memo_format.h"
#include "platform/dbf/memo_reader.h"
#include "platform/dbf/value_decoding.h"
#include "platform/dbf/value_error.h"

namespace lotrix {
namespace {

std::string hexText(std::string_view bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

}  // namespace

DbfMemo::DbfMemo(std::filesystem::path table) : table_(std::move(table)) {}

DbfMemo::~DbfMemo() = default;

MemoText DbfMemo::read(std::string_view fieldBytes, bool binary) {
    if (state_ == State::NotTried) {
        // Set before the attempt, so a missing file and a caught exception both leave Failed
        // without further code.
        state_ = State::Failed;
        if (const auto file = pelt::dbf::findMemoFile(table_, pelt::dbf::MemoFormat::Fpt)) {
            try {
                reader_ = std::make_unique<pelt::dbf::MemoReader>(*file, pelt::dbf::MemoFormat::Fpt);
                state_ = State::Open;
            } catch (const pelt::dbf::DbfError&) {
                // stays Failed: every memo of the table reads "Err"
            }
        }
    }
    if (state_ == State::Failed) return {"Err", false};
    std::string data;
    try {
        data = reader_->read(pelt::dbf::decodeMemoBlock(fieldBytes));
    } catch (const pelt::dbf::DbfError&) {
        return {"Err.pos", false};
    } catch (const pelt::dbf::ValueError&) {
        return {"Err.pos", false};
    }
    if (binary) return {hexText(data), true};
    // find gives npos when there is no zero byte, and erase would throw on it; min turns that into
    // the size, which erases nothing.
    data.erase(std::min(data.find('\0'), data.size()));
    return {std::move(data), true};
}

}  // namespace lotrix
