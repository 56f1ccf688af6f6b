/*
 * Opening resolves the source file, reads the database and command from it and leaves the
 * statement on its first row. GoTo then moves the statement and copies that row's names and values
 * into columns_, and GetValue answers from this copy without touching the statement. So Open must
 * succeed first, and a GoTo must precede the values; the walk goes forward one row at a time or
 * back to the start.
 */
#include "lotrix/engine/sources/sql_source.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>

#include "lotrix/engine/format/format_value.h"
#include "lotrix/engine/sources/ansi_text.h"
#include "lotrix/engine/sources/source_path.h"
#include "lotrix/engine/sources/value_escaping.h"
#include "platform/text/ini_file.h"

namespace lotrix {
namespace {

constexpr std::string_view kSection = "lotrix";

// Alternatives of SqlValue in the order of the variant.
struct ValueText {
    const ItemFormat& format;

    std::string operator()(std::monostate) const { return "-"; }
    std::string operator()(std::int64_t v) const {
        // The 'N' format takes a 32-bit integer, so a wider value goes through the real format:
        // 2147483647 is formatted as 'N', 2147483648 as 'F'.
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
            return FormatValue('N', static_cast<std::int32_t>(v), format);
        return FormatValue('F', static_cast<double>(v), format);
    }
    std::string operator()(double v) const { return FormatValue('F', v, format); }
    std::string operator()(const std::string& utf8) const {
        std::string text = utf8ToAnsi(utf8);
        replaceAll(text, "\\{bsl\\}", "\\");
        return text;
    }
    std::string operator()(const SqlBlob&) const { return "unkown"; }
};

}  // namespace

SqlSource::SqlSource(std::string connectionText) : connectionText_(std::move(connectionText)) {}

bool SqlSource::Open(const std::filesystem::path& path) {
    const auto file = findSourceFile(path);
    if (!file) return fail(fmt::format("Файл {}: немає такого файлу", path.string()));
    pelt::text::IniFile ini;
    try {
        ini = pelt::text::IniFile::load(*file);
    } catch (const pelt::text::IniError& e) {
        return fail(e.what());
    }
    std::string connection = connectionText_;
    if (connection.empty()) connection = ini.value(kSection, "ConnectionString").value_or("");
    const std::string command = ini.value(kSection, "Command").value_or("");
    if (command.empty()) return fail("Пустая строка запроса к серверу");
    // The file's folder is the base for a relative path only when the connection text came from
    // the file; the run's own text gets no base. Execute runs only after a successful Connect, so
    // StatusText() belongs to whichever of the two failed.
    if (!connection_.Connect(connection,
                             connectionText_.empty() ? file->parent_path() : std::filesystem::path()) ||
        !connection_.Execute(command, rows_))
        return fail(connection_.StatusText());
    recordCount_ = kRecordLimit;
    fieldCount_ = rows_.ColumnCount();
    currentRecord_ = 0;
    // The columns stay without names and values until the first GoTo fills them.
    columns_.assign(static_cast<std::size_t>(fieldCount_), Column{});
    return true;
}

bool SqlSource::GoTo(std::int32_t record) {
    if (record <= 1) {
        rows_.MoveFirst();
        currentRecord_ = 1;
    } else {
        ++currentRecord_;
        rows_.MoveNext();
    }
    // Past the end columns_ keeps the last row read, so GetValue still gives that row's values.
    if (rows_.IsEof() != 0) return false;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const int column = static_cast<int>(i);
        columns_[i].name = utf8ToAnsi(rows_.ColumnName(column));
        upperAnsi(columns_[i].name);
        columns_[i].value = rows_.ColumnValue(column);
    }
    return true;
}

bool SqlSource::IsEnd() { return rows_.IsEof() != 0; }

void SqlSource::GetValue(std::string_view name, std::string& out, const ItemFormat& format) {
    out = "...";
    // A macro hides a column of the same name.
    if (GetMacro(name, out)) return;
    out = name;
    // The comparison is exact and only the column names were upper-cased, so the name must arrive
    // in upper case.
    const auto it =
        std::find_if(columns_.begin(), columns_.end(), [name](const Column& c) { return c.name == name; });
    if (it == columns_.end()) return;
    out = std::visit(ValueText{format}, it->value);
    escapeForHtml(out, Escaping());
}

}  // namespace lotrix
