/*
 * Reads a tab-separated text file and appends its rows to a table, checking them on the way.
 * readTemplateRows splits lines and undoes escapes but knows nothing of types; templateValues
 * turns the texts of one row into typed values by the table's declaration; loadTemplateRows checks
 * the header, fills in defaults and inserts. The line number of each row travels with it, so that
 * a value refused long after reading can still be traced to its place in the file.
 */
#include "schema/template_rows.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/db/inserter.h"
#include "platform/db/table.h"
#include "platform/text/codepage.h"
#include "platform/text/date.h"

namespace pelt::schema {
namespace {

// Being noreturn, it can end a check on a null pointer or an empty optional, and the code after
// the check may rely on the value.
[[noreturn]] void fail(const std::filesystem::path& file, int line, std::string_view what) {
    throw TemplateError(fmt::format("{}:{}: {}", file.string(), line, what));
}

// Starts with one empty value and opens another at each tab, so a line with two tabs gives three
// values, and neighbouring tabs give an empty one between them.
std::vector<std::string> splitRow(const std::string& line, const std::filesystem::path& file, int number) {
    std::vector<std::string> values(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            values.emplace_back();
        } else if (c == '\\') {
            // Moves i past the escaped character, so that the second of two backslashes does not
            // start a new escape. A backslash at the end of the line yields '\0', which matches no
            // escape and is refused.
            const char next = i + 1 < line.size() ? line[++i] : '\0';
            if (next == 't') {
                values.back() += '\t';
            } else if (next == 'n') {
                values.back() += '\n';
            } else if (next == '\\') {
                values.back() += '\\';
            } else {
                fail(file, number, "невідома екрануюча послідовність");
            }
        } else {
            values.back() += c;
        }
    }
    return values;
}

// Counts code points, not bytes: a Cyrillic letter takes two bytes in UTF-8 but one place of a
// field's width.
std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0, pos = 0;
    while (pos < s.size()) {
        text::nextCodePoint(s, pos);
        ++n;
    }
    return n;
}

db::Value parseValue(const db::FieldDecl& field, const std::string& text, const std::filesystem::path& file,
                     int line) {
    // Empty text is an empty value for each type, never an error; loadTemplateRows later puts the
    // default in its place.
    if (text.empty()) return {};
    auto bad = [&](std::string_view why) {
        fail(file, line, fmt::format("поле {}: значення \"{}\" {}", field.name, text, why));
    };
    switch (field.type) {
        case db::FieldType::Character:
            if (utf8Length(text) > static_cast<std::size_t>(field.width)) bad("довше за ширину поля");
            return text;
        case db::FieldType::Memo:
            return text;
        case db::FieldType::Logical:
            if (text != "T" && text != "F") bad("не є логічним (T або F)");
            return text == "T";
        case db::FieldType::Date:
            if (!text::parseStorageDate(text)) bad("не є датою РРРР-ММ-ДД");
            return db::DateText{text};
        case db::FieldType::Integer: {
            auto number = db::Decimal::parse(text);
            if (!number || number->scale() != 0) bad("не є цілим числом");
            return number->mantissa();
        }
        default: {
            auto number = db::Decimal::parse(text);
            if (!number || number->scale() > field.decimals) bad("не є числом цього поля");
            // The width is measured with all decimals of the field written out. In a field of
            // width 4 with 2 decimals, 1.5 becomes 1.50 and fits, while 12.5 becomes 12.50, five
            // characters, and is refused.
            const auto digits = number->rescaled(field.decimals).toString();
            if (static_cast<int>(digits.size()) > field.width) bad("ширше за поле");
            return *number;
        }
    }
}

}  // namespace

TemplateRows readTemplateRows(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw TemplateError(fmt::format("Не вдалося відкрити {}", file.string()));
    TemplateRows out;
    out.file = file;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Binary reading keeps the carriage return of Windows line ends, which would otherwise
        // become part of the last value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The first line is taken as the header before the test for blanks and comments, so
        // neither may stand above it. Skipped lines below are still counted, which keeps the
        // numbers equal to those of an editor.
        if (number == 1) {
            out.header = splitRow(line, file, number);
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        auto values = splitRow(line, file, number);
        if (values.size() != out.header.size())
            fail(file, number, fmt::format("{} значень замість {}", values.size(), out.header.size()));
        out.rows.push_back(std::move(values));
        out.lines.push_back(number);
    }
    // The first test catches a file without a single line, the second a first line that is empty
    // or begins with a tab.
    if (out.header.empty() || out.header.front().empty()) fail(file, 1, "немає заголовка з назвами полів");
    return out;
}

// Gives the values in header order. The caller keeps row below rows.rows.size().
std::vector<db::Value> templateValues(const db::TableDecl& decl, const TemplateRows& rows, std::size_t row) {
    std::vector<db::Value> values;
    values.reserve(rows.header.size());
    for (std::size_t i = 0; i < rows.header.size(); ++i) {
        const auto* field = decl.find(rows.header[i]);
        if (field == nullptr)
            fail(rows.file, 1, fmt::format("таблиця {} не має поля {}", decl.name, rows.header[i]));
        values.push_back(parseValue(*field, rows.rows[row][i], rows.file, rows.lines[row]));
    }
    return values;
}

void loadTemplateRows(db::Table& table, const TemplateRows& rows) {
    // The header may leave fields out, but the indexes of those it names have to rise strictly,
    // which also refuses a repeated name: 0, 2, 5 passes, 0, 2, 2 fails.
    std::optional<std::size_t> previous;
    for (const auto& name : rows.header) {
        auto index = table.decl().indexOf(name);
        if (!index) fail(rows.file, 1, fmt::format("таблиця {} не має поля {}", table.decl().name, name));
        if (previous && *index <= *previous) fail(rows.file, 1, "поля не в порядку оголошення таблиці");
        previous = index;
    }
    db::Inserter inserter(table, rows.header);
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        // Rows are parsed as they are inserted, so a bad value in the fifth row throws after four
        // rows have gone to the inserter.
        auto values = templateValues(table.decl(), rows, r);
        // An empty value takes the field's default.
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i].isEmpty()) values[i] = table.decl().field(rows.header[i]).defaultValue;
        inserter.add(values);
    }
    inserter.finish();
}

}  // namespace pelt::schema
