/*
 * Computes formulas whose bracketed blocks name accounts and whose signs join the blocks.
 * PostingsTable first condenses the stored postings into one sum per account combination and
 * quarter. get_formula_provodka then walks the formula, get_formula_block_val splits each block
 * into accounts, and get_provodka adds up the matching sums. Accounts are compared as padded text,
 * so the blanks in a formula are significant.
 */
#include "framework/imports/posting_formula.h"

#include <map>
#include <tuple>

#include <fmt/format.h>

#include "framework/imports/outside_table.h"

namespace pelt::framework::imports {
namespace {

// The stored text as its field holds it: the reader drops the blanks that pad it.
template <class Row>
std::string padded(const DbfColumns& table, const Row& row, std::size_t field) {
    // With a field width of 6, the text 231 becomes 231 followed by three blanks. get_provodka
    // compares accounts exactly, so a formula has to give them at full field width.
    std::string s = table.text(row, field);
    const auto width = static_cast<std::size_t>(table.table().fields[field].width);
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

// Pads on the left to two characters: 1 becomes a blank and 1, an empty text becomes two blanks,
// and longer texts are left alone.
std::string subAccount(std::string_view sub) {
    std::string s(sub);
    if (s.size() < 2) s.insert(0, 2 - s.size(), ' ');
    return s;
}

bool isYear(int period) { return period >= 1000 && period <= 9999; }

// Period 0 takes everything, undated postings included; the other periods leave undated ones out.
// A four-digit period is a whole year. Periods 1 to 4 run from January to the end of that quarter,
// so 2 takes quarters 1 and 2. They do not compare the year, so the table should then hold
// postings of one year.
bool inPeriod(const PostingsTable::Posting& p, int period) {
    if (period == 0) return true;
    if (!p.date) return false;
    if (isYear(period)) return static_cast<int>(p.date->year()) == period;
    // May gives (5 + 2) / 3 = 2 and July (7 + 2) / 3 = 3 in whole-number division.
    const unsigned quarter = (static_cast<unsigned>(p.date->month()) + 2) / 3;
    return quarter <= static_cast<unsigned>(period);
}

db::Decimal combined(const db::Decimal& value, char op, const db::Decimal& block, std::string_view formula) {
    switch (op) {
        case '+':
            return value + block;
        case '-':
            return value - block;
        case '*':
            return value * block;
        case '/':
            if (block.isZero())
                throw PostingFormulaError(fmt::format("Помилка у формулі {}: ділення на нуль", formula));
            return db::Decimal::divide(value, block, db::Decimal::kMaxScale);
        default: {
            // A blank, a control character, the zero left after a block or a byte outside ASCII is
            // reported as a missing sign, so that the message does not print it.
            const bool printable = op > ' ' && op < 0x7F;
            throw PostingFormulaError(
                fmt::format("Помилка у формулі {}: перед блоком {} замість +, -, * або /", formula,
                            printable ? fmt::format("стоїть \"{}\"", op) : "немає знака"));
        }
    }
}

// The fields of a posting in a postings table's records.
class PostingFields {
public:
    // Field positions are looked up once here and reused for each record. The table is kept by
    // reference and must outlive this object.
    explicit PostingFields(const DbfColumns& table)
        : table_(table),
          date_(table.at("data")),
          creditAccount_(table.at("bskre")),
          creditSub_(table.at("sskre")),
          debitAccount_(table.at("bsdeb")),
          debitSub_(table.at("ssdeb")),
          amount_(table.at("summe")) {}

    // Of a decoded row or of a record whose fields are decoded as they are read.
    template <class Row>
    PostingsTable::Posting of(const Row& row) const {
        return {date(row),
                creditAccount(row),
                padded(table_, row, creditSub_),
                padded(table_, row, debitAccount_),
                padded(table_, row, debitSub_),
                table_.amount(row, amount_)};
    }
    template <class Row>
    std::optional<std::chrono::year_month_day> date(const Row& row) const {
        return table_.date(row, date_);
    }
    template <class Row>
    std::string creditAccount(const Row& row) const {
        return padded(table_, row, creditAccount_);
    }

private:
    const DbfColumns& table_;
    std::size_t date_, creditAccount_, creditSub_, debitAccount_, debitSub_, amount_;
};

// Postings gathered by accounts and the year and quarter of their date.
class Gathered {
public:
    explicit Gathered(std::vector<PostingsTable::Posting>& postings) : postings_(postings) {}

    // Moves the date to the first day of its quarter and adds the amount to the entry with the
    // same accounts and quarter. For 17 May 2023 the first month is (5 - 1) / 3 * 3 + 1 = 4,
    // giving 1 April 2023 and the key 202304. Years and quarters can still be told apart
    // afterwards, but months and days cannot.
    void add(PostingsTable::Posting posting) {
        int period = -1;  // undated
        if (posting.date) {
            const unsigned firstMonth = (static_cast<unsigned>(posting.date->month()) - 1) / 3 * 3 + 1;
            posting.date = std::chrono::year_month_day(posting.date->year(), std::chrono::month(firstMonth),
                                                       std::chrono::day(1));
            period = static_cast<int>(posting.date->year()) * 100 + static_cast<int>(firstMonth);
        }
        // The key copies the accounts before the posting is moved below. The index stored is the
        // current size, which is where push_back puts a fresh posting.
        const auto [at, fresh] = index_.try_emplace(
            Key{posting.creditAccount, posting.creditSub, posting.debitAccount, posting.debitSub, period},
            postings_.size());
        if (fresh) {
            postings_.push_back(std::move(posting));
        } else {
            postings_[at->second].amount += posting.amount;
        }
    }

private:
    using Key = std::tuple<std::string, std::string, std::string, std::string, int>;
    std::vector<PostingsTable::Posting>& postings_;
    std::map<Key, std::size_t> index_;
};

}  // namespace

PostingsTable::PostingsTable(const DbfColumns& table) {
    const PostingFields fields(table);
    Gathered gathered(postings_);
    for (const dbf::Row& row : table.table().rows)
        if (!row.deleted) gathered.add(fields.of(row));
}

PostingsTable::PostingsTable(OutsideRows& rows, int year,
                             const std::optional<std::set<std::string>>& credits) {
    const PostingFields fields(rows.header());
    Gathered gathered(postings_);
    // Each record's fields decoded as they are read: those of other years and credits are not.
    dbf::Record record;
    // The tests go from cheap to costly: the deletion mark, then the date, then the credit
    // account, and the remaining fields only for records that are kept. Undated records are
    // dropped here, unlike in the constructor above.
    while (rows.next(record)) {
        if (record.deleted()) continue;
        const auto day = fields.date(record);
        if (!day || day->year() != std::chrono::year(year)) continue;
        // The account is trimmed for this test, so the set must hold accounts without padding. No
        // set means all accounts, while an empty set lets none through.
        if (credits && !credits->contains(trim(fields.creditAccount(record)))) continue;
        gathered.add(fields.of(record));
    }
}

PostingsTable PostingsTable::open(const std::filesystem::path& file) {
    return PostingsTable(readColumns(file));
}

db::Decimal get_provodka(const PostingsTable& table, std::string_view creditAccount,
                         std::string_view creditSub, std::string_view debitAccount, std::string_view debitSub,
                         int period) {
    if (period < 0 || (period > 4 && !isYear(period)))
        throw PostingFormulaError(fmt::format("Невідомий період проводок {}", period));
    const std::string credit = subAccount(creditSub);
    const std::string debit = subAccount(debitSub);
    // Three blanks stand for any debit account. The debit sub-account must then be blank too,
    // otherwise the result is an empty sum.
    const bool anyDebit = debitAccount == "   ";
    if (anyDebit && debit != "  ") return {};
    // A credit sub-account of 00 takes in all sub-accounts, but only when a debit account is
    // given. With any debit account, 00 is compared literally.
    const bool anyCreditSub = !anyDebit && credit == "00";

    db::Decimal sum;
    for (const PostingsTable::Posting& p : table.postings()) {
        const bool matches = p.creditAccount == creditAccount && (anyCreditSub || p.creditSub == credit) &&
                             (anyDebit || (p.debitAccount == debitAccount && p.debitSub == debit));
        if (matches && inPeriod(p, period)) sum += p.amount;
    }
    return sum;
}

// Both separators split alike, so 231/1:811/2 gives credit 231 with sub-account 1 and debit 811
// with sub-account 2. Parts left out stay empty, and anything after a fourth separator is ignored.
db::Decimal get_formula_block_val(std::string_view block, int period, const PostingsTable& table) {
    std::string parts[4];
    std::size_t part = 0;
    for (char c : block) {
        if (c == '/' || c == ':') {
            ++part;
        } else if (part < 4) {
            parts[part] += c;
        }
    }
    return get_provodka(table, parts[0], parts[1], parts[2], parts[3], period);
}

// Blocks are joined strictly from left to right, without precedence: for blocks worth 2, 3 and 4,
// (a)+(b)*(c) gives (2 + 3) * 4 = 20.
db::Decimal get_formula_provodka(std::string_view formula, int period, const PostingsTable& table) {
    db::Decimal value;
    // The first block is added to the starting value unless the formula opens with another sign.
    char op = '+';
    bool inside = false;
    std::string block;
    try {
        for (char c : formula) {
            if (c == '(' || c == ')') {
                // Either bracket switches between inside and outside, so blocks cannot be nested.
                // A block is evaluated at its closing bracket; one left open adds nothing.
                inside = !inside;
                if (!inside) {
                    value = combined(value, op, get_formula_block_val(block, period, table), formula);
                    block.clear();
                    // Clearing the sign makes two blocks with nothing between them an error
                    // instead of reusing the previous sign.
                    op = '\0';
                }
            } else if (inside) {
                block += c;
            } else {
                // Each character outside a block replaces the one before, so the sign must stand
                // directly before the bracket; a blank after it counts as a missing sign.
                op = c;
            }
        }
    } catch (const db::DecimalError& e) {
        // Arithmetic errors are rethrown as formula errors, so the caller handles one type and
        // sees the formula in the message.
        throw PostingFormulaError(fmt::format("Помилка у формулі {}: {}", formula, e.what()));
    }
    return value;
}

}  // namespace pelt::framework::imports
