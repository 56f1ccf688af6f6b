/*
 * Holds one cash request in memory while its pages are edited and writes it back to four tables,
 * whose rows belong to it through vuz_head. The constructor adds the fixed rows of a new request,
 * then loads grids and page boxes; the leave methods store them page by page or grid by grid, and
 * apply stores all. The numbering is crossed: vuz1 holds section two and the boxes of page one,
 * vuz2 section one and the boxes of page two. Boxes live in the row with nrec 1 of their table,
 * beside that row's grid cells.
 */
#include "reports/estimate/cash_request.h"

#include <algorithm>
#include <span>

#include "framework/params/table_values.h"
#include "platform/db/transaction.h"
#include "shell/core/messages.h"

namespace pelt::reports::estimate {

namespace {

struct FixedRow {
    const char* number;
    const char* label;
};

// A row's place in this list becomes its nrec and, after read has sorted the rows, its index in
// the cells given to the section check. Moving a row therefore changes which cells it fills.
constexpr FixedRow kSectionOneFixed[] = {{"1", "Заробітної плати"},
                                         {"2", "Грош.утримання"},
                                         {"3", "Заробітної плати інвалідам,що працюють"},
                                         {"4", "Компенсация з доходів фізичних осіб"},
                                         {"5", "Разом:"},
                                         {"", "З них:"},
                                         {"", "а) мат. допомоги"},
                                         {"", "б) лікарняних"},
                                         {"", "в) інші виплати (відпускні)"},
                                         {"6", "Виплати в міжрозрахунковий період*"},
                                         {"7", "Належить до перерахування"}};
constexpr FixedRow kSectionTwoFixed[] = {{"1", "Виплати в міжрозрахунковий період*"},
                                         {"2", "Належить до перерахування"}};
constexpr FixedRow kSectionThreeFixed[] = {{"1", "Усього нараховано за розрахунковий період"},
                                           {"2", "Перераховано за розрахунковий період"},
                                           {"3", "Підлягає перерахуванню"}};

constexpr const char* kSpendingUnit = "rozporadnik";
constexpr const char* kAccount = "nomer_k";

std::vector<std::string> numbered(const char* prefix, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// These are the columns written back from the grid. The number column nomer1 is not among them, so
// it stays as inserted.
const std::vector<std::string>& sectionOneFields() {
    static const auto fields = numbered("n", 1, 12);
    return fields;
}
const std::vector<std::string>& sectionTwoFields() {
    static const auto fields = numbered("s", 1, 12);
    return fields;
}
const std::vector<std::string>& sectionThreeFields() {
    static const auto fields = numbered("k", 1, 7);
    return fields;
}
const std::vector<std::string>& expenseFields() {
    static const std::vector<std::string> fields = {"m1", "m2", "m3", "m4"};
    return fields;
}

std::string textOf(const db::Value& v) { return std::string(v.text()); }

// Every box gets an entry, blank when the request has no rows, so later lookups by box name find
// one. The rows must be sorted by nrec, as the first one supplies the values.
RequestBoxes boxesOf(const std::vector<db::Record>& rows, const std::vector<std::string>& boxes) {
    RequestBoxes out;
    for (const auto& box : boxes) out[box] = rows.empty() ? std::string() : textOf(rows.front()[box]);
    return out;
}

db::FieldValues valuesOf(const RequestBoxes& boxes) {
    db::FieldValues out;
    for (const auto& [box, value] : boxes) out.emplace_back(box, value);
    return out;
}

void insertRows(db::Table& table, const std::string& key, const char* numberField, const char* labelField,
                std::span<const FixedRow> rows) {
    // Numbering starts at 1, the row that writeFirst looks for when it stores the page boxes.
    int nrec = 0;
    for (const FixedRow& row : rows)
        table.insert(db::FieldValues{
            {"vuz_head", key}, {"nrec", ++nrec}, {numberField, row.number}, {labelField, row.label}});
}

}  // namespace

// The names serve both as box names and as columns of vuz1, because valuesOf writes each box under
// its own name.
const std::vector<std::string>& pageOneBoxes() {
    static const std::vector<std::string> boxes = [] {
        std::vector<std::string> b = {"udk", "n_check"};
        for (const auto& d : numbered("d_", 1, 8)) b.push_back(d);
        for (const char* n : {"n_rach_group", "den", "mesaz", "god", kSpendingUnit, kAccount, "meta",
                              "pererah_s", "gotivka_v", "meta_v", "check_v", "fio", "passport_s",
                              "passport_n", "passport_d", "passport_v", "zaborg_m", "zaborg_g", "zaborg_s"})
            b.emplace_back(n);
        return b;
    }();
    return boxes;
}

const std::vector<std::string>& pageTwoBoxes() {
    static const std::vector<std::string> boxes = {"mesaz", "god"};
    return boxes;
}

const std::vector<std::string>& pageThreeBoxes() {
    static const std::vector<std::string> boxes = {"fio1", "z_m", "z_g", "z_s", "z_m1", "z_g1", "z_s1"};
    return boxes;
}

// Covers the year boxes of all three pages: god on the first two, zaborg_g on the first, z_g and
// z_g1 on the third.
bool isYearBox(std::string_view box) {
    return box == "god" || box == "zaborg_g" || box == "z_g" || box == "z_g1";
}

// Keeps a pointer to the books, which must outlive the request.
CashRequest::CashRequest(RequestBooks& books, bool newrec, std::string key, text::Date date)
    : books_(&books), key_(std::move(key)), date_(date) {
    // Has to run before the reads below, which would otherwise find no rows for a new request.
    if (newrec) insertFixedRows();
    sectionTwo_ = read(*books_->vuz1);
    pageOne_ = boxesOf(sectionTwo_, pageOneBoxes());
    // The given date replaces the stored den, mesaz and god in memory; the table receives them
    // when page one is next written. The boxes of the same name on page two keep their stored
    // values.
    const DateLine line = dateLine(date_);
    pageOne_["den"] = line.den;
    pageOne_["mesaz"] = line.mesaz;
    pageOne_["god"] = line.god;
    if (newrec) pageOne_[kSpendingUnit].clear();
    sectionOne_ = read(*books_->vuz2);
    pageTwo_ = boxesOf(sectionOne_, pageTwoBoxes());
    sectionThree_ = read(*books_->vuz3);
    pageThree_ = boxesOf(sectionThree_, pageThreeBoxes());
    expenses_ = read(*books_->vuz4);
}

// The three sections share one transaction with the commit last, so a failed insert leaves none of
// them committed. vuz4 gets no fixed rows; its lines come from addExpenseLine.
void CashRequest::insertFixedRows() {
    db::Transaction transaction(books_->head->container());
    insertRows(*books_->vuz2, key_, "nomer1", "n1", kSectionOneFixed);
    insertRows(*books_->vuz1, key_, "nomer2", "s1", kSectionTwoFixed);
    insertRows(*books_->vuz3, key_, "nomer3", "k1", kSectionThreeFixed);
    transaction.commit();
}

// The query asks for no order, so the rows are sorted here by nrec as a number. The box loading
// and the section checks rely on that order.
std::vector<db::Record> CashRequest::read(const db::Table& table) const {
    auto rows = table.fetch({.where = "vuz_head = :k", .params = {{"k", key_, "vuz_head"}}});
    std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
        return a["nrec"].decimal() < b["nrec"].decimal();
    });
    return rows;
}

// Finds each stored row again by request and nrec and updates just the listed fields, which leaves
// the page boxes in the same row untouched.
void CashRequest::writeRows(db::Table& table, const std::vector<db::Record>& rows,
                            const std::vector<std::string>& fields) {
    db::Transaction transaction(table.container());
    for (const db::Record& row : rows) {
        const auto stored = table.fetch({.where = "vuz_head = :k AND nrec = :n",
                                         .params = {{"k", key_, "vuz_head"}, {"n", row["nrec"], "nrec"}}});
        // A row no longer in the table is passed over, not inserted again.
        if (stored.empty()) continue;
        db::FieldValues values;
        for (const auto& f : fields) values.emplace_back(f, row[f]);
        table.update(stored.front().recno(), values);
    }
    transaction.commit();
}

// Opens no transaction of its own, and stores nothing when the request has no row with nrec 1.
void CashRequest::writeFirst(db::Table& table, const db::FieldValues& values) {
    const auto stored = table.fetch(
        {.where = "vuz_head = :k AND nrec = :n", .params = {{"k", key_, "vuz_head"}, {"n", 1, "nrec"}}});
    if (!stored.empty()) table.update(stored.front().recno(), values);
}

// Stores the boxes of page two as well, since they share vuz2 with this grid.
void CashRequest::leaveSectionOneGrid() {
    writeRows(*books_->vuz2, sectionOne_, sectionOneFields());
    writeFirst(*books_->vuz2, valuesOf(pageTwo_));
}

void CashRequest::leaveSectionTwoGrid() { writeRows(*books_->vuz1, sectionTwo_, sectionTwoFields()); }

void CashRequest::leaveSectionThreeGrid() { writeRows(*books_->vuz3, sectionThree_, sectionThreeFields()); }

void CashRequest::leavePageOne() {
    db::FieldValues values = valuesOf(pageOne_);
    // The same row carries two of the boxes a second time, rozporadnik as gol_roz and nomer_k as
    // acc; writing them together keeps the pairs equal.
    values.emplace_back("gol_roz", pageOne_[kSpendingUnit]);
    values.emplace_back("acc", pageOne_[kAccount]);
    writeFirst(*books_->vuz1, values);
}

void CashRequest::leavePageTwo() {
    writeRows(*books_->vuz2, sectionOne_, sectionOneFields());
    writeRows(*books_->vuz1, sectionTwo_, sectionTwoFields());
    writeFirst(*books_->vuz2, valuesOf(pageTwo_));
}

void CashRequest::leavePageThree() {
    writeRows(*books_->vuz3, sectionThree_, sectionThreeFields());
    writeRows(*books_->vuz4, expenses_, expenseFields());
    writeFirst(*books_->vuz3, valuesOf(pageThree_));
}

// The outer commit comes after all three pages, and writeRows opens and commits its own
// transactions inside it. An exception on any page skips the outer commit.
void CashRequest::apply() {
    db::Transaction transaction(books_->head->container());
    leavePageOne();
    leavePageTwo();
    leavePageThree();
    transaction.commit();
}

namespace {

void show(const std::vector<CheckMessage>& messages) {
    for (const auto& m : messages) shell::messages().show(shell::MessageIcon::Exclamation, m.title, m.text);
}

// Calls visit(cell, value) for the amount cells of columns 3 on (fields `prefix`2 on) of the rows.
template <typename Cells, typename Visit>
void eachCell(Cells& cells, std::vector<db::Record>& rows, char prefix, Visit visit) {
    // Rows beyond the cells are ignored, and cells without a row keep the zero they start with.
    // Cell index 0 is field 2 of the prefix, so for 'n' index 1 reads n3.
    const std::size_t count = std::min(rows.size(), cells.size());
    for (std::size_t r = 0; r < count; ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c)
            visit(cells[r][c], rows[r][prefix + std::to_string(c + 2)]);
}

}  // namespace

// Saves the grid before the check, so what was entered is stored first, and again afterwards with
// the values the check left in the cells.
std::vector<CheckMessage> CashRequest::checkSectionOne() {
    leaveSectionOneGrid();
    SectionOneCells cells{};
    eachCell(cells, sectionOne_, 'n', [](db::Decimal& cell, const db::Value& v) { cell = v.decimal(); });
    // The namespace is needed: the bare name would find this member function, which takes no
    // cells.
    const auto messages = estimate::checkSectionOne(cells);
    // The cells go back into the rows before the messages appear and before the second save, which
    // writes from the rows.
    eachCell(cells, sectionOne_, 'n', [](const db::Decimal& cell, db::Value& v) { v = cell; });
    show(messages);
    leaveSectionOneGrid();
    return messages;
}

// Unlike the check of section one, this one neither copies cells back nor saves the grid.
std::vector<CheckMessage> CashRequest::checkSectionThree() {
    SectionThreeCells cells{};
    eachCell(cells, sectionThree_, 'k', [](db::Decimal& cell, const db::Value& v) { cell = v.decimal(); });
    const auto messages = estimate::checkSectionThree(cells);
    show(messages);
    return messages;
}

// Edits are stored first, because the reload at the end replaces expenses_ and would lose them.
void CashRequest::addExpenseLine() {
    writeRows(*books_->vuz4, expenses_, expenseFields());
    std::int64_t last = 0;
    for (const auto& row : read(*books_->vuz4))
        last = std::max(last, framework::params::wholeNumber(row["nrec"]));
    // The new number is one above the highest stored, so gaps stay open: after 1, 2 and 4 comes 5,
    // and a request without lines starts at 1.
    books_->vuz4->insert(db::FieldValues{{"vuz_head", key_}, {"nrec", last + 1}, {"nomer4", " "}});
    expenses_ = read(*books_->vuz4);
}

}  // namespace pelt::reports::estimate
