/*
 * Runs five ReportFivePartForm pages as one report under a single header. The declarations give
 * each page its table, book and columns; the constructor opens every page with the same identity,
 * and the commands then loop over the pages. What the class adds to the single forms is the work
 * that crosses pages: keeping row numbers distinct between them, consolidating them all or not at
 * all, and flattening them into one print record. The print field names depend on that
 * distinctness, since a name carries the column and row but not the page.
 */
#include "reports/self_supporting/report_five_pages.h"

#include <set>
#include <string>

#include "framework/consolidation/consolidation.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "reports/self_supporting/print_line.h"
#include "reports/self_supporting/report_tables.h"
#include "shell/core/messages.h"

namespace pelt::reports::self_supporting {
namespace {

namespace report = framework::report;
namespace consolidation = framework::consolidation;
using lotrix::MemoryType;

// An amount column: its field and the header the grid gives it.
struct Amount {
    std::string field, header;
};

// Builds a page's declaration, its book being the table name plus "_spr". The layout stays empty
// because the whole part is printed through PagedPartDecl's layout. An empty totalAmounts or
// allKpkAmounts does not mean no columns: the form then falls back to all of the page's amounts.
ReportFivePartDecl page(const std::string& table, const char* caption, const std::vector<Amount>& columns,
                        bool totals, std::vector<std::string> totalAmounts = {},
                        std::vector<std::string> allKpkAmounts = {}) {
    std::vector<std::string> amounts, headers;
    for (const Amount& a : columns) {
        amounts.push_back(a.field);
        headers.push_back(a.header);
    }
    return {.formName = table,
            .table = table,
            .book = table + "_spr",
            .caption = caption,
            .layout = "",
            .amounts = std::move(amounts),
            .headers = std::move(headers),
            .totals = totals,
            .printThrough = 0,
            .printedAlso = {},
            .singles = {},
            .totalAmounts = std::move(totalAmounts),
            .allKpkAmounts = std::move(allKpkAmounts)};
}

}  // namespace

// The separator is empty because these column names end in a letter, so "r" of row 10 reads
// clearly as "r10". Pages 1, 2 and 4 are totalled; DoSum leaves pages 3 and 5 alone.
const PagedPartDecl& reportFiveThirdPart() {
    static const PagedPartDecl part{
        .formName = "g_3",
        .caption = "Звіт №5 частина 3",
        .layout = "g3",
        .fieldSeparator = "",
        .pages = {
            page("g3_1", "ІІІ.Капітальні інвестіції", {{"r", "За рік"}, {"e", "На кінець року"}}, true),
            page("g3_2", "IV. Фінансові інвестіції",
                 {{"y", "За рік"}, {"ed", "На кінец року довгостроко"}, {"ep", "На кінец року поточні"}},
                 true),
            page("g3_3", "V. Доходи і витрати", {{"d", "Доходи"}, {"v", "Витрати"}}, false),
            page("g3_4", "VI. Грошові кошти", {{"k", "На кінець"}}, true),
            page("g3_5", "Итоги", {{"ex", "Значение"}}, false)}};
    return part;
}

// The column names end in a digit here, so "_" keeps the row number apart: "col1_10" rather than
// "col110". Two pages restrict their columns. Provisions total all seven but sum only col1 to col6
// over the KPKs, leaving out the closing balance col7. Inventories total only col1 and col2 but
// sum all three over the KPKs.
const PagedPartDecl& reportFiveFourthPart() {
    static const PagedPartDecl part{
        .formName = "g_4",
        .caption = "Звіт №5 частина 4",
        .layout = "g4",
        .fieldSeparator = "_",
        .pages = {page("g4_1", "VII. Забезпечення і резерви",
                       {{"col1", "Залишок на початок року"},
                        {"col2", "Збільшення за звітний рік\nнараховано (створено)"},
                        {"col3", "Збільшення за звітний рік\nдодаткові відрахування"},
                        {"col4", "Використано у звітному році"},
                        {"col5", "Сторновано невикористану суму у звітному році"},
                        {"col6",
                         "Сума очікуваного відшкодування витрат іншою стороною, що врахована при "
                         "оцінці забезпечення"},
                        {"col7", "Залишок на кінець року"}},
                       true, {}, colColumns(1, 6)),
                  page("g4_2", "VIII. Запаси",
                       {{"col1", "Балансова вартість на кінець року"},
                        {"col2", "Переоцінка за рік\nзбільшення чистої вартості реалізацій"},
                        {"col3", "Переоцінка за рік\nуцінка"}},
                       true, colColumns(1, 2)),
                  page("g4_3", "IX. Дебіторська заборгованість",
                       {{"col1", "Всього на кінець року"},
                        {"col2", "в т.ч. за строками непогашення\nдо 3 місяців"},
                        {"col3", "в т.ч. за строками непогашення\nвід 3 до 6 місяців"},
                        {"col4", "в т.ч. за строками непогашення\nвід 6 до 12 місяців"}},
                       false),
                  page("g4_4", "X. Нестачі і втрати від псування  цінностей", {{"col1", "Сума"}}, false),
                  page("g4_5", "Итоги", {{"col1", "Значение"}}, false)}};
    return part;
}

// The declaration is kept by reference and must outlive this object, as the two static ones above
// do. The host is opened on the first page's table, and its other shared tables serve all five
// forms. pages_ is the last member, so the forms are destroyed before the tables and books they
// were given.
ReportFivePages::ReportFivePages(const PagedPartDecl& declaration, const PartIdentity& id,
                                 report::ReportEnv env, report::ReportPlaces places)
    : declaration_(declaration), host_(declaredTable(declaration.pages[0].table), std::move(places)) {
    const report::ReportTables shared = host_.tables();
    for (std::size_t i = 0; i < kPartPages; ++i) {
        const ReportFivePartDecl& decl = declaration_.pages[i];
        // Page 1 uses the host's own report table; the rest are opened here. Appending to a deque
        // leaves references to its earlier elements valid, so a form holding its table or book is
        // not left dangling when the next page is added. A vector could move them.
        db::Table& table =
            i == 0 ? shared.report : tables_.emplace_back(storedBook(host_.reports(), decl.table));
        books_.emplace_back(storedBook(host_.reports(), decl.book));
        pages_[i] = std::make_unique<ReportFivePartForm>(decl,
                                                         report::ReportTables{.report = table,
                                                                              .zachto = shared.zachto,
                                                                              .vuzInfo = shared.vuzInfo,
                                                                              .corrForX = shared.corrForX,
                                                                              .koshto = shared.koshto},
                                                         env, books_.back());
        pages_[i]->open(id);
    }
}

// Collects the row codes of the other four pages and hands them to the page's form as refused.
// With book rows 10, 20 and 30, and 20 already on another page, 10 and 30 are added if the page
// lacks them and 20 is named in the message. The message comes after the rows are committed, so it
// only informs and cannot cancel.
int ReportFivePages::addList(std::size_t index) {
    std::set<std::int64_t> elsewhere;
    for (std::size_t i = 0; i < kPartPages; ++i) {
        if (i == index) continue;
        ReportFivePartForm& other = page(i);
        for (const db::Record& row : other.table().fetch(other.condition().toQuery(other.table().decl())))
            elsewhere.insert(rowCode(row));
    }
    std::string refused;
    for (const db::Record& entry : books_[index].fetch())
        if (elsewhere.contains(rowCode(entry)))
            refused += (refused.empty() ? "" : ", ") + std::to_string(rowCode(entry));
    const int added = page(index).addList(elsewhere);
    if (!refused.empty())
        shell::messages().show(shell::MessageIcon::Exclamation, "Додати списком",
                               "Рядки " + refused + " вже є на іншій сторінці звіту і не додані.");
    return added;
}

void ReportFivePages::DoSum() {
    for (auto& form : pages_) form->DoSum();
}

// Listing comes first because consolidation needs rows to sum into. Each addList commits by
// itself, so when a later page stays empty and the method returns, rows already listed on earlier
// pages remain, but no page is summed and the flags keep their values.
void ReportFivePages::doSumUorg(int op) {
    for (std::size_t i = 0; i < kPartPages; ++i) {
        ReportFivePartForm& form = page(i);
        if (form.table().count(form.condition().toQuery(form.table().decl())) == 0) addList(i);
        // Counted again because addList may add nothing, either from an empty book or when other
        // pages hold all its numbers.
        if (form.table().count(form.condition().toQuery(form.table().decl())) == 0) return;
    }
    {
        // One transaction for every page: a subordinate that cannot be read leaves them all as they were.
        db::Transaction tx(host_.reports());
        // The tree is obtained once, through page 1, and shared by all pages. The commit waits
        // until the last page is summed and withTree reports success; otherwise tx ends
        // uncommitted.
        if (page(0).withTree([&](const consolidation::OrgTree& tree) {
                for (auto& form : pages_) form->sumSubordinates(tree, op);
            }))
            tx.commit();
    }
    // Read back from the stored rows after the transaction has ended, so the flags match the
    // tables whether or not it was committed.
    for (auto& form : pages_) form->l_uorg_sum = consolidation::is_uorg_sum(form->table(), form->condition());
}

void ReportFivePages::doSumForAllKpk() {
    for (auto& form : pages_) form->do_sum_for_all_kpk();
}

// Walks the pages in order and their rows by number, writing each amount twice: as a field of the
// single "tmp" record and as a row of "lines". A field and its value are appended together, so
// position i in record.fields always describes position i in rows[0]; anything added must keep
// that pairing.
print::PrintJob ReportFivePages::printJob(print::PrintRequisites requisites) {
    print::PrintTable record{"tmp", {}, {{}}};
    print::PrintTable lines{"lines",
                            {{"page", MemoryType::Text},
                             {"nstr", MemoryType::Integer},
                             {"cname", MemoryType::Text},
                             {"field", MemoryType::Text},
                             {"amount", MemoryType::Number}},
                            {}};
    for (auto& form : pages_) {
        std::vector<db::Record> rows = form->table().fetch(form->condition().toQuery(form->table().decl()));
        report::sortByRowNumber(rows);
        for (const db::Record& row : rows)
            for (const std::string& column : form->declaration().amounts) {
                // Row 30 gives "d30" for column d in part 3 and "col1_30" for col1 in part 4. All
                // five pages of part 4 have a col1, so this name stays unique only while row 30
                // stands on one page, which is why addList refuses numbers held elsewhere.
                const std::string field = column + declaration_.fieldSeparator + std::to_string(rowCode(row));
                // Rescaled to two decimals once, so both tables print the same figure.
                const db::Decimal amount = report::amountOf(row[column]).rescaled(2);
                record.fields.push_back({field, MemoryType::Number});
                record.rows[0].emplace_back(amount);
                lines.rows.push_back({form->declaration().caption, static_cast<std::int32_t>(rowCode(row)),
                                      trimmedText(row["cname"]), field, amount});
            }
    }
    // Appended after all the cells, and taken from page 1's flag alone.
    record.fields.push_back({"is_sum", MemoryType::Logical});
    record.rows[0].emplace_back(l_uorg_sum());
    print::TableBand band{
        .source = "lines",
        .columns = {{.name = "page", .caption = "Розділ", .number = "", .width = 30, .format = ""},
                    {.name = "nstr", .caption = "№ з/п", .number = "1", .format = "%d"},
                    {.name = "cname", .caption = "Назва показника", .number = "2", .width = 60, .format = ""},
                    {.name = "field", .caption = "Поле", .number = "", .format = ""},
                    {.name = "amount",
                     .caption = "Сума",
                     .number = "",
                     .format = "%.2f",
                     .align = print::Align::Right}},
        .boldField = ""};
    return {
        declaration_.layout, {std::move(record), std::move(lines)}, {std::move(band)}, std::move(requisites)};
}

}  // namespace pelt::reports::self_supporting
