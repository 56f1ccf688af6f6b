/*
 * Serves a text file as records, one line at a time, and looks items up inside the current line.
 * GoTo has readLine fill line_ and an upper-case copy of it; GetValue searches the copy and cuts
 * the value from line_, so the two must keep the same length.
 */
#include "lotrix/engine/sources/line_file_source.h"

#include <algorithm>

#include "lotrix/engine/format/format_value.h"
#include "lotrix/engine/sources/ansi_text.h"
#include "lotrix/engine/sources/value_escaping.h"

namespace lotrix {
namespace {

constexpr std::string_view kItemMark = "\\:";

}  // namespace

bool LineFileSource::Open(const std::filesystem::path& path) {
    if (!file_.open(path)) return fail(file_.error());
    isOpen_ = true;
    // The number of lines is unknown until they are read, so this is only an upper bound and IsEnd
    // tells the real end.
    recordCount_ = kRecordLimit;
    GoTo(1);
    return true;
}

bool LineFileSource::GoTo(std::int32_t record) {
    line_.clear();
    upper_.clear();
    if (record <= 1) {
        // A read that hit the end leaves the stream failed, and seekg does nothing on a failed
        // stream.
        file_.stream().clear();
        file_.stream().seekg(0);
        atEnd_ = false;
        currentRecord_ = 1;
    } else {
        ++currentRecord_;
    }
    if (!atEnd_) readLine();
    return true;
}

void LineFileSource::readLine() {
    std::istream& in = file_.stream();
    constexpr auto kEof = std::istream::traits_type::eof();
    bool gotAny = false;
    bool lineFeed = false;
    // The length is tested before get, so a character over the limit stays for the next record.
    for (int c; !lineFeed && line_.size() < kMaxLineChars && (c = in.get()) != kEof;) {
        gotAny = true;
        lineFeed = c == '\n';
        if (!lineFeed) line_.push_back(static_cast<char>(c));
    }
    atEnd_ = !gotAny;
    if (lineFeed && !line_.empty() && line_.back() == '\r') line_.pop_back();
    line_.erase(std::min(line_.find('\0'), line_.size()));
    upper_ = line_;
    upperAnsi(upper_);
}

bool LineFileSource::IsEnd() { return atEnd_; }

void LineFileSource::GetValue(std::string_view name, std::string& out, const ItemFormat& format) {
    out = "...";
    if (GetMacro(name, out)) return;
    std::string key(kItemMark);
    key += name;
    const auto at = upper_.find(key);
    if (at == std::string::npos) return;
    const std::size_t start = at + key.size();
    if (start >= line_.size() || line_[start] != ':') return;
    // In "\:A:12\:B:3" item A has start 3 and end 6, which gives the two characters "12".
    const std::size_t end = std::min(line_.find(kItemMark, start + 1), line_.size());
    const std::string value = line_.substr(start + 1, std::min(end - start - 1, kMaxValueChars));
    out = FormatValue('C', value, format);
    escapeForHtml(out, Escaping());
}

}  // namespace lotrix
