/*
 * Creates, totals and prints VAT declarations, each kept as one head record plus lines copied from
 * a row book. Creation copies the book's rows in stored order, and that order carries meaning: the
 * totals find their cells by line position, not by code, so a line added, lost or moved shifts
 * what the steps read. The steps run over rows in memory and are saved together at the end. The
 * print goes back to the book through each line's "add" key for section, code and name. Totals and
 * print both read the text cells through cellAmount.
 */
#include "reports/tax/vat_declaration.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "reports/tax/nds_text.h"

namespace pelt::reports::tax {
namespace {

std::string join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) out += words[i];
    return out;
}

// One paragraph wrapped between words; a word longer than a line is broken between characters.
void wrapParagraph(std::string_view paragraph, std::size_t width, std::vector<std::string>& lines) {
    // Words are kept as lists of whole characters, so the width counts characters, not bytes.
    std::vector<std::vector<std::string>> words;
    std::vector<std::string> word;
    for (std::string& ch : characters(paragraph)) {
        if (ch == " " || ch == "\t") {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(std::move(ch));
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    std::string line;
    std::size_t length = 0;
    for (const auto& w : words) {
        // With width 5, "ab cdefghi" gives three lines: after "ab" the room is 5 - 2 - 1 = 2, too
        // little for seven characters, so "ab" is closed; the next pass cuts "cdefg", and the one
        // after closes it and leaves "hi" open for the next word to join. The width must be at
        // least 1, since the cut is what moves `at` forward.
        for (std::size_t at = 0; at < w.size();) {
            const std::size_t room = length == 0 ? width : (length + 1 < width ? width - length - 1 : 0);
            const std::size_t rest = w.size() - at;
            if (at == 0 && rest <= room) {
                if (length > 0) line += ' ', ++length;
                line += join(w, 0, w.size());
                length += w.size();
                break;
            }
            // Closes the line without moving `at`, so the same word is tried again on an empty
            // line before it is cut.
            if (length > 0) {
                lines.push_back(std::move(line));
                line.clear();
                length = 0;
                continue;
            }
            const std::size_t take = std::min(rest, width);
            line = join(w, at, at + take);
            length = take;
            at += take;
        }
    }
    // Runs even when there were no words, so an empty paragraph still takes up one line.
    lines.push_back(std::move(line));
}

// Serves the heads as well as the lines, since both tables carry the declaration's key in pkey.
db::Query linesOf(std::string_view key) {
    return {.where = "pkey = :pkey", .params = {{"pkey", std::string(key)}}};
}

// One cell of the declaration; positions count from 1 in stored order, and sign -1 subtracts the
// cell.
struct Term {
    int position;
    int column;  // 1: col1, 2: col2
    int sign = 1;
};

// Positive writes a result above 0 and otherwise leaves the target cell as it is; BySign writes
// either way, to one of two cells.
enum class When { Always, Positive, BySign };

// One totalling step: the sum of its terms goes into `target`; BySign puts a result below `threshold`
// into `otherwise` instead (the negative value itself).
struct Step {
    std::vector<Term> terms;
    Term target;
    When when = When::Always;
    Term otherwise = {0, 0};
    // Where BySign puts a result of exactly 0: true sends it to `target`, false to `otherwise`.
    bool zeroToTarget = false;
};

std::vector<Term> sumOf(int column, std::initializer_list<int> positions) {
    std::vector<Term> terms;
    for (int p : positions) terms.push_back({p, column});
    return terms;
}

const std::vector<Step>& steps() {
    static const std::vector<Step> kSteps = {
        {sumOf(1, {1, 3, 4, 5, 6}), {7, 1}},
        {sumOf(1, {1, 3, 4, 6}), {8, 1}},
        {sumOf(2, {1, 9, 10, 12}), {17, 2}},
        {sumOf(2, {20, 26, 27, 29, 30, 37}), {41, 2}},
        {{{17, 2}, {41, 2, -1}}, {43, 1}, When::BySign, {44, 1}, true},
        {sumOf(2, {9, 10}), {46, 1}},
        {sumOf(1, {43, 47}), {48, 1}},
        {{{49, 1}, {50, 1, -1}}, {52, 1}},
        {sumOf(1, {54, 55, 56, 57}), {53, 1}},
        {{{48, 1}, {53, 1, -1}}, {58, 1}, When::Positive},
        {sumOf(1, {60, 61}), {59, 1}},
        {{{58, 1}, {59, 1, -1}}, {62, 1}},
        {{{48, 1}, {53, 1, -1}}, {63, 1}, When::Positive},
        {{{13, 2}, {38, 2, -1}}, {66, 1}, When::BySign, {67, 1}, false},
    };
    return kSteps;
}

const char* columnName(int column) { return column == 1 ? "col1" : "col2"; }

bool lacks(const Step& step, std::size_t count) {
    const auto beyond = [count](const Term& t) { return t.position < 1 || std::size_t(t.position) > count; };
    // `otherwise` is tested only for BySign, since its default position 0 would make the other
    // steps count as lacking.
    if (beyond(step.target) || (step.when == When::BySign && beyond(step.otherwise))) return true;
    return std::any_of(step.terms.begin(), step.terms.end(), beyond);
}

}  // namespace

std::vector<std::string> nameLines(std::string_view name, std::size_t count, std::size_t width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = name.size();
        wrapParagraph(name.substr(start, end - start), width, lines);
        if (end == name.size()) break;
        // A CR LF pair is one break; stepping over just one of the two would put an empty line
        // between the parts.
        start = end + (name.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    // Cuts as well as pads, so text past `count` lines is dropped.
    lines.resize(count);
    return lines;
}

// Empty name lines still add their blank: code "1" with name "Sales" gives "1 Sales" followed by
// two blanks.
std::string lineLabel(std::string_view code, std::string_view name) {
    std::string label(text::trimBlanks(code));
    for (const std::string& line : nameLines(name)) label += " " + std::string(text::trimBlanks(line));
    return label;
}

std::int64_t createDeclaration(const DeclarationTables& tables, const text::Date& date) {
    db::Transaction transaction(tables.heads.container());
    const std::int64_t recno =
        date.isEmpty()
            ? tables.heads.insert(db::FieldValues{})
            : tables.heads.insert(db::FieldValues{{"ddate", db::DateText{text::toStorageText(date)}}});
    // The insert gives just a record number, so the key that ties the lines to this head is read
    // back from the stored record.
    const std::string key(tables.heads.get(recno)->operator[]("pkey").text());
    // "add" keeps the book row's key, by which declarationPrint finds the row again; col1 and col2
    // start with the book's own cells.
    for (const db::Record& row : tables.book.fetch())
        tables.lines.insert(db::FieldValues{{"pkey", key},
                                            {"add", row["pkey"]},
                                            {"cname", lineLabel(row["cnum"].text(), row["cname"].text())},
                                            {"rozdil", row["rozdil"]},
                                            {"col1", row["col1"]},
                                            {"col2", row["col2"]}});
    transaction.commit();
    return recno;
}

void deleteDeclaration(const DeclarationTables& tables, std::string_view key) {
    // Without this, an empty key would mark the heads and lines whose pkey is empty.
    if (key.empty()) return;
    db::Transaction transaction(tables.heads.container());
    tables.lines.markDeleted(linesOf(key));
    tables.heads.markDeleted(linesOf(key));
    transaction.commit();
}

std::vector<db::Record> declarationLines(const db::Table& lines, std::string_view key) {
    return lines.fetch(linesOf(key));
}

// " -12,50 x" is read as -12.50, and "1.2.3" stops at the second point and gives 1.2. A cross
// collects no digits and ends as 0.
db::Decimal cellAmount(std::string_view cell) {
    std::size_t i = cell.find_first_not_of(' ');
    if (i == std::string_view::npos) return {};
    std::string number;
    if (cell[i] == '-' || cell[i] == '+') number += cell[i++];
    bool point = false;
    int digits = 0, decimals = 0;
    for (; i < cell.size(); ++i) {
        const char c = cell[i];
        if (c >= '0' && c <= '9') {
            // Surplus decimals are dropped, not rounded; a sixteenth digit before the point ends
            // the reading.
            if (point && decimals == db::Decimal::kMaxScale) continue;
            if (!point && digits == 15) break;
            number += c;
            (point ? decimals : digits)++;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            number += '.';
        } else {
            break;
        }
    }
    return db::Decimal::parse(number).value_or(db::Decimal{});
}

std::string wholeText(const db::Decimal& amount) { return amount.rescaled(0).toString(); }

std::vector<int> totalDeclaration(db::Table& lines, std::string_view key) {
    std::vector<db::Record> rows = declarationLines(lines, key);
    std::vector<bool> changed(rows.size(), false);
    std::vector<int> skipped;
    // Gives a reference into `rows`, so a result written by one step is what later steps read,
    // already rounded to a whole number. The index is not checked here: lacks must have passed the
    // step first.
    const auto cell = [&rows](const Term& t) -> db::Value& {
        return rows[std::size_t(t.position) - 1][columnName(t.column)];
    };
    int number = 0;
    for (const Step& step : steps()) {
        // Counted before the test, so a skipped step still uses up its number. A declaration of 45
        // lines runs steps 1 to 5 and skips 6 to 14.
        ++number;
        if (lacks(step, rows.size())) {
            skipped.push_back(number);
            continue;
        }
        db::Decimal d;
        for (const Term& t : step.terms)
            d += t.sign > 0 ? cellAmount(cell(t).text()) : -cellAmount(cell(t).text());
        const Term* into = &step.target;
        if (step.when == When::Positive && d <= db::Decimal{}) continue;
        if (step.when == When::BySign && (step.zeroToTarget ? d < db::Decimal{} : d <= db::Decimal{}))
            into = &step.otherwise;
        cell(*into) = wholeText(d);
        changed[std::size_t(into->position) - 1] = true;
    }
    // Opened only after the last step, so no half-totalled state is written, and only lines that a
    // step wrote are updated.
    db::Transaction transaction(lines.container());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (changed[i]) lines.update(rows[i]);
    transaction.commit();
    return skipped;
}

std::string skippedStepsMessage(const std::vector<int>& steps) {
    if (steps.empty()) return {};
    std::string text = "У декларації бракує рядків, тож не виконано кроки підсумовування:";
    for (int s : steps) text += " " + std::to_string(s);
    return text + ".";
}

std::string printCell(std::string_view cell) {
    // Tested before the amount, because cellAmount reads a cross as 0 and it would print as "--".
    if (isCross(cell)) return "X";
    // Rounding comes before the test for 0, so 0.4 prints as "--" and 12.5 as "13".
    const std::string whole = wholeText(cellAmount(cell));
    return whole == "0" ? "--" : whole;
}

namespace {

// The postcode the header prints right-aligned in five cells: the typed one, else the first run of
// exactly five digits in the address, else none.
std::string postcodeOf(const db::Value& typed, std::string_view address) {
    // The padding is a blank, not a zero: a typed 1001 prints as " 1001".
    if (const std::int64_t code = typed.decimal().rescaled(0).mantissa(); code > 0)
        return fmt::format("{:>5}", code);
    // The neighbours must be non-digits or the ends of the text, so a six-digit number does not
    // yield five of its digits; group 2 holds the code without them.
    static const std::regex inAddress(R"((^|\D)(\d{5})(\D|$))");
    std::match_results<std::string_view::const_iterator> found;
    if (std::regex_search(address.begin(), address.end(), found, inAddress)) return found[2].str();
    return {};
}

}  // namespace

// The print names come from a running counter, not from the field names: field h3 fills h3 to h6,
// field h5 fills h9 and h10, and field h18 lands in h79. Each call uses up one number, or as many
// as its width, so adding, dropping or moving a call renumbers the values after it. The empty puts
// hold the places of h8 and h16.
std::map<std::string, std::string> headerValues(const db::Record& head) {
    std::map<std::string, std::string> v;
    int next = 1;
    const auto put = [&v, &next](std::string value) { v["h" + std::to_string(next++)] = std::move(value); };
    const auto chars = [&](const char* field, std::size_t width) {
        for (std::string& ch : paddedCharacters(head[field].text(), width)) put(std::move(ch));
    };
    const auto trimmed = [&](const char* field) { return std::string(text::trimBlanks(head[field].text())); };
    put(head["h1"].logical() ? "X" : "");
    put(head["h2"].logical() ? "X" : "");
    chars("h3", 4);
    chars("h4", 1);
    put("");  // h8
    chars("h5", 2);
    chars("h6", 4);
    chars("h7", 1);
    put("");  // h16
    chars("h8", 2);
    put(trimmed("h9"));
    chars("h10", 8);
    chars("h11", 10);
    chars("h12", 9);
    put(std::string(head["h13"].text()));
    put(trimmed("h14"));
    chars("h15", 9);
    chars("h16", 12);
    put(trimmed("h17"));
    for (std::string& ch : paddedCharacters(postcodeOf(head["h19"], head["h18"].text()), 5))
        put(std::move(ch));
    put(trimmed("h20"));
    put(trimmed("h21"));
    put(trimmed("h22"));
    put(trimmed("h18"));
    put(trimmed("h23"));
    return v;
}

std::vector<print::PrintTable> declarationPrint(const DeclarationTables& tables, const db::Record& head) {
    print::PrintTable hdr{"hdr", {}, {{}}};
    // The map runs in text order, h10 before h2; field and value are appended together, so both
    // keep the same index.
    for (auto& [name, value] : headerValues(head)) {
        hdr.fields.push_back({name, lotrix::MemoryType::Text});
        hdr.rows[0].emplace_back(value);
    }
    struct Line {
        std::int64_t rozdil;
        std::string code, name, f3, f4;
    };
    std::vector<Line> rep;
    for (const db::Record& line : declarationLines(tables.lines, head["pkey"].text())) {
        // Section, code and name come from the book as it stands now, not from the label stored in
        // cname at creation.
        const auto book = tables.book.fetch(
            {.where = "pkey = :pkey", .params = {{"pkey", std::string(line["add"].text())}}});
        if (book.empty() || std::string_view(line["add"].text()).empty()) continue;
        rep.push_back({book[0]["rozdil"].decimal().rescaled(0).mantissa(),
                       std::string(book[0]["cnum"].text()), std::string(book[0]["cname"].text()),
                       printCell(line["col1"].text()), printCell(line["col2"].text())});
    }
    // Codes compare as text, so "10" comes before "2"; lines alike in section and code keep their
    // stored order.
    std::stable_sort(rep.begin(), rep.end(), [](const Line& a, const Line& b) {
        return a.rozdil != b.rozdil ? a.rozdil < b.rozdil : a.code < b.code;
    });
    // Overwrites f4 of the third and fourth printed lines whatever they hold, so it has to run
    // after the sort.
    for (std::size_t i = 2; i < 4 && i < rep.size(); ++i) rep[i].f4 = "0";
    print::PrintTable lines{"rep",
                            {{"rozdil", lotrix::MemoryType::Number},
                             {"f1", lotrix::MemoryType::Text},
                             {"f2", lotrix::MemoryType::Text},
                             {"f3", lotrix::MemoryType::Text},
                             {"f4", lotrix::MemoryType::Text}},
                            {}};
    for (const Line& l : rep) lines.rows.push_back({db::Decimal(l.rozdil), l.code, l.name, l.f3, l.f4});
    return {hdr, lines};
}

}  // namespace pelt::reports::tax
