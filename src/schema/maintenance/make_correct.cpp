#include "schema/maintenance/make_correct.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "schema/installation_template.h"
#include "schema/maintenance/maintenance_error.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/local_time.h"

namespace pelt::schema::maintenance {

namespace {

constexpr std::int64_t kDrop = 9999;

std::int64_t whole(const db::Value& value) {
    if (value.isEmpty()) return 0;
    return value.decimal().rescaled(0).mantissa();
}

std::string upper(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

db::Value dateValue(text::Date date) { return db::DateText{text::toStorageText(date)}; }

// The dates a table is realigned at, each once.
std::vector<text::Date> distinctDates(const RealignDates& dates) {
    if (dates.period == dates.month) return {dates.period};
    return {dates.period, dates.month};
}

std::vector<db::Record> rowsAt(const db::Table& table, text::Date date) {
    return table.fetch({.where = "datvz = :d", .params = {{"d", dateValue(date)}}});
}

bool has(const db::Table& table, std::string_view field) { return table.decl().find(field) != nullptr; }

void setIfPresent(db::Record& row, std::string_view field, db::Value value) {
    if (row.layout().find(field)) row[field] = std::move(value);
}

// ---- books ----

struct BookLine {
    std::int64_t kekv = 0;
    std::int64_t number = 0;
    std::string name;
    std::string key;        // bal_spr only
    std::int64_t type = 0;  // bal_spr only
};
using Book = std::vector<BookLine>;

Book zachtoBook(const db::Table& zachto, std::string_view column) {
    Book book;
    for (const auto& row : zachto.fetch())
        book.push_back({whole(row["kekv"]), whole(row[column]), std::string(row["cname"].text()), {}, 0});
    return book;
}

// The lines of a book that belong to the report: a number other than 0.
Book reportLines(const Book& book) {
    Book lines;
    std::ranges::copy_if(book, std::back_inserter(lines),
                         [](const BookLine& line) { return line.number != 0; });
    return lines;
}

struct FreeBook {
    std::string_view column;
    std::string_view table;
    std::int64_t above;  // lines of the report: above < nstr <= upTo
    std::int64_t upTo;
};

constexpr std::int64_t kNoLimit = 1'000'000;
constexpr std::array<FreeBook, 6> kFreeBooks{{{"RAD_DOD14Y1", "d_14y_spr", 0, 500},
                                              {"RAD_DOD14Y2", "d_14y_spr", 500, kNoLimit},
                                              {"RAD_DOD15Y1", "d_15y_spr", 0, 100},
                                              {"RAD_DOD15Y2", "d_15y_spr", 100, kNoLimit},
                                              {"RAD_DOD22Y", "d_22y_spr", -kNoLimit, kNoLimit},
                                              {"RAD_DOD2Y", "d_2y_spr", -kNoLimit, kNoLimit}}};

constexpr std::array<std::string_view, 4> kZachtoNumbered{"GROSHIY", "RAD_DOD20", "DOD32Y", "BAL_RAZ1"};

// ---- groups ----

using Columns = std::vector<std::string>;

std::string groupKey(const db::Record& row, const Columns& columns) {
    std::string key;
    for (const auto& column : columns) key += row[column].toString() + '\x1f';
    return key;
}

struct Group {
    std::string key;
    db::FieldValues values;
};

std::vector<Group> groupsOf(const std::vector<db::Record>& rows, const Columns& columns) {
    std::vector<Group> groups;
    std::set<std::string> seen;
    for (const auto& row : rows) {
        auto key = groupKey(row, columns);
        if (!seen.insert(key).second) continue;
        Group group{std::move(key), {}};
        for (const auto& column : columns) group.values.emplace_back(column, row[column]);
        groups.push_back(std::move(group));
    }
    return groups;
}

std::int64_t groupNumber(const Group& group, std::string_view column) {
    for (const auto& [name, value] : group.values)
        if (name == column) return whole(value);
    return 0;
}

// Rows of one date held in memory; changed rows are written back together.
class DatedRows {
public:
    DatedRows(db::Table& table, text::Date date) : table_(table), date_(date), rows_(rowsAt(table, date)) {
        changed_.assign(rows_.size(), false);
    }
    std::vector<db::Record>& rows() { return rows_; }
    void changed(std::size_t index) { changed_[index] = true; }
    void write() {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (changed_[i]) table_.update(rows_[i]);
        changed_.assign(rows_.size(), false);
    }
    // Inserts a row of `group` with `values`, the group's columns and the date.
    void insert(const Group& group, db::FieldValues values) {
        for (const auto& value : group.values) values.push_back(value);
        values.emplace_back("datvz", dateValue(date_));
        std::erase_if(values, [&](const auto& value) { return !has(table_, value.first); });
        table_.insert(values);
    }

private:
    db::Table& table_;
    text::Date date_;
    std::vector<db::Record> rows_;
    std::vector<bool> changed_;
};

// ---- passes ----

struct KekvRules {
    Columns groups;
    bool annex = false;  // every coded row is looked up, no upper rows
};

void kekvPass(db::Table& table, const Book& book, text::Date date, const KekvRules& rules) {
    DatedRows dated(table, date);
    auto& rows = dated.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int64_t kekv = whole(rows[i]["kekv"]);
        if (rules.annex ? kekv == 0 : kekv <= 1000) continue;
        const auto line = std::ranges::find(book, kekv, &BookLine::kekv);
        if (line != book.end() && line->number != 0) {
            rows[i]["nstr"] = line->number;
            setIfPresent(rows[i], "cname", line->name);
        } else {
            rows[i]["nstr"] = kDrop;
        }
        dated.changed(i);
    }
    if (!rules.annex)
        for (const auto& line : book) {
            if (line.kekv < 1 || line.kekv > 999 || line.number == 0) continue;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (whole(rows[i]["nstr"]) != line.number) continue;
                rows[i]["kekv"] = line.kekv;
                setIfPresent(rows[i], "cname", line.name);
                dated.changed(i);
            }
        }
    dated.write();

    // A coded line is present by its code, a line without code by its number.
    const auto presence = [](const std::string& group, std::int64_t kekv, std::int64_t number) {
        return group + (kekv != 0 ? "k" + std::to_string(kekv) : "n" + std::to_string(number));
    };
    std::set<std::string> present;
    for (const auto& row : rows)
        present.insert(presence(groupKey(row, rules.groups), whole(row["kekv"]), whole(row["nstr"])));
    const auto groups = groupsOf(rows, rules.groups);
    for (const auto& line : reportLines(book))
        for (const auto& group : groups)
            if (present.insert(presence(group.key, line.kekv, line.number)).second)
                dated.insert(group, {{"nstr", line.number}, {"cname", line.name}, {"kekv", line.kekv}});
}

// Numbered rows: `bookOf` gives the book for a report type; `lookup` finds a row's book line.
struct NumberedBook {
    Book lookup;
    Book report;
};

template <typename BookOf>
void numberedPass(db::Table& table, text::Date date, BookOf bookOf) {
    const Columns columns{"kpk", "p_adi_tp"};
    DatedRows dated(table, date);
    auto& rows = dated.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const NumberedBook& book = bookOf(whole(rows[i]["p_adi_tp"]));
        const std::int64_t number = whole(rows[i]["nstr"]);
        const auto line = std::ranges::find(book.lookup, number, &BookLine::number);
        if (line != book.lookup.end()) {
            setIfPresent(rows[i], "cname", line->name);
        } else {
            rows[i]["nstr"] = kDrop;
        }
        dated.changed(i);
    }
    dated.write();

    std::set<std::string> present;
    for (const auto& row : rows) present.insert(groupKey(row, columns) + std::to_string(whole(row["nstr"])));
    for (const auto& group : groupsOf(rows, columns))
        for (const auto& line : bookOf(groupNumber(group, "p_adi_tp")).report)
            if (present.insert(group.key + std::to_string(line.number)).second)
                dated.insert(group, {{"nstr", line.number}, {"cname", line.name}});
}

void balancePass(db::Table& table, const Book& book, text::Date date) {
    const Columns columns{"kpk", "p_adi_tp"};
    DatedRows dated(table, date);
    auto& rows = dated.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (std::ranges::find(book, rows[i]["p_bal_spr"].text(), &BookLine::key) != book.end()) continue;
        rows[i]["nord"] = kDrop;
        dated.changed(i);
    }
    dated.write();

    std::set<std::string> present;
    for (const auto& row : rows) present.insert(groupKey(row, columns) + std::to_string(whole(row["nord"])));
    const auto groups = groupsOf(rows, columns);
    for (const auto& line : book)
        for (const auto& group : groups)
            if (groupNumber(group, "p_adi_tp") == line.type &&
                present.insert(group.key + std::to_string(line.number)).second)
                dated.insert(group, {{"nord", line.number}, {"p_bal_spr", line.key}});
}

void markDropped(db::Table& table, std::string_view numberField) {
    table.markDeleted(db::Query{.where = std::string(numberField) + " = :drop", .params = {{"drop", kDrop}}});
}

// ---- catalogue ----

struct CatalogueRow {
    std::string key;
    std::string table;
    std::string column;
};

struct CrossRow {
    std::string owner;
    std::string column;
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t period = -1;
};

enum class Variant { Treasury, Annex, Numbered, FreeBook, Balance, CrossOnly };

Variant variantOf(const std::string& column) {
    for (const char* treasury : {"rad2", "rad4", "rad7"})
        if (column.find(treasury) != std::string::npos) return Variant::Treasury;
    const std::string name = upper(column);
    if (name == "RAD_DOD21") return Variant::Annex;
    if (std::ranges::find(kZachtoNumbered, name) != kZachtoNumbered.end()) return Variant::Numbered;
    if (std::ranges::find(kFreeBooks, name, &FreeBook::column) != kFreeBooks.end()) return Variant::FreeBook;
    if (name == "BAL2") return Variant::Balance;
    return Variant::CrossOnly;
}

bool hasAll(const db::Table& table, const Columns& columns) {
    return std::ranges::all_of(columns, [&](const std::string& column) { return has(table, column); });
}

class Realigner {
public:
    Realigner(db::Container& report, const db::Table& zachto, const RealignDates& dates)
        : report_(report), zachto_(zachto), dates_(dates) {}

    void clearCrossMarks(const std::string& name) {
        auto table = db::Table::stored(report_, name);
        if (!has(table, "datvz")) return;
        std::vector<std::string> amounts;
        for (const auto& field : table.decl().fields)
            if (field.isScaled() && field.width >= 10) amounts.push_back(field.name);
        db::Transaction transaction(report_);
        for (const text::Date date : distinctDates(dates_))
            for (const auto& row : rowsAt(table, date)) {
                db::FieldValues cleared;
                for (const auto& field : amounts)
                    if (row[field].decimal() == db::Decimal(-1)) cleared.emplace_back(field, db::Decimal(0));
                if (!cleared.empty()) table.update(row.recno(), cleared);
            }
        transaction.commit();
    }

    void realign(const CatalogueRow& entry, const std::vector<CrossRow>& crosses) {
        auto table = db::Table::stored(report_, entry.table);
        const Variant variant = variantOf(entry.column);
        db::Transaction transaction(report_);
        if (has(table, "datvz")) {
            switch (variant) {
                case Variant::Treasury:
                    treasury(table, entry.column);
                    break;
                case Variant::Annex:
                    annex(table, entry.column);
                    break;
                case Variant::Numbered:
                    numberedZachto(table, entry.column);
                    break;
                case Variant::FreeBook:
                    numberedFree(table, entry.column);
                    break;
                case Variant::Balance:
                    balance(table);
                    break;
                case Variant::CrossOnly:
                    break;
            }
            setCrossMarks(table, entry.key, crosses, variant == Variant::Treasury);
        }
        transaction.commit();
    }

private:
    template <typename Pass>
    void bothDates(Pass pass) {
        pass(dates_.period);
        pass(dates_.month);
    }

    bool zachtoHas(std::string_view column) const { return zachto_.decl().find(column) != nullptr; }

    void treasury(db::Table& table, const std::string& column) {
        KekvRules rules{{"kpk", "p_adi_tp", "d_m", "m_k", "oderg"}, false};
        if (column.find("41") != std::string::npos || column.find("42") != std::string::npos)
            rules.groups.push_back("tp");
        if (!zachtoHas(column) || !hasAll(table, rules.groups) || !hasAll(table, {"kekv", "nstr"})) return;
        const Book book = zachtoBook(zachto_, column);
        bothDates([&](text::Date date) { kekvPass(table, book, date, rules); });
        markDropped(table, "nstr");
    }

    void annex(db::Table& table, const std::string& column) {
        const KekvRules rules{{"kpk", "p_adi_tp"}, true};
        if (!zachtoHas(column) || !hasAll(table, rules.groups) || !hasAll(table, {"kekv", "nstr"})) return;
        const Book book = zachtoBook(zachto_, column);
        bothDates([&](text::Date date) { kekvPass(table, book, date, rules); });
        markDropped(table, "nstr");
    }

    void numberedZachto(db::Table& table, const std::string& column) {
        const bool offBalance = upper(column) == "BAL_RAZ1";
        const std::string first = offBalance ? "bal_raz1" : column;
        const std::string other = offBalance ? "bal_raz2" : column;
        if (!zachtoHas(first) || !zachtoHas(other) || !hasAll(table, {"kpk", "p_adi_tp", "nstr"})) return;
        const auto book = [&](const std::string& name) {
            Book lines = reportLines(zachtoBook(zachto_, name));
            return NumberedBook{lines, lines};
        };
        const NumberedBook typeOne = book(first);
        const NumberedBook others = book(other);
        bothDates([&](text::Date date) {
            numberedPass(table, date, [&](std::int64_t type) -> const NumberedBook& {
                return type == 1 ? typeOne : others;
            });
        });
        for (const auto& row : table.fetch({.where = "nstr = 0"}))
            table.update(row.recno(), {{"nstr", kDrop}});
        markDropped(table, "nstr");
    }

    void numberedFree(db::Table& table, const std::string& column) {
        const FreeBook& freeBook = *std::ranges::find(kFreeBooks, upper(column), &FreeBook::column);
        if (!report_.hasTable(freeBook.table) || !hasAll(table, {"kpk", "p_adi_tp", "nstr"})) return;
        NumberedBook book;
        for (const auto& row : db::Table::stored(report_, freeBook.table).fetch({.order = ""})) {
            BookLine line{0, whole(row["nstr"]), std::string(row["cname"].text()), {}, 0};
            if (line.number > freeBook.above && line.number <= freeBook.upTo) book.report.push_back(line);
            book.lookup.push_back(std::move(line));
        }
        bothDates([&](text::Date date) {
            numberedPass(table, date, [&](std::int64_t) -> const NumberedBook& { return book; });
        });
        markDropped(table, "nstr");
    }

    void balance(db::Table& table) {
        if (!report_.hasTable("bal_spr") || !hasAll(table, {"kpk", "p_adi_tp", "nord", "p_bal_spr"})) return;
        Book book;
        for (const auto& row : db::Table::stored(report_, "bal_spr").fetch())
            book.push_back(
                {0, whole(row["nstr"]), {}, std::string(row["pkey"].text()), whole(row["p_adi_tp"])});
        bothDates([&](text::Date date) { balancePass(table, book, date); });
        markDropped(table, "nord");
    }

    void setCrossMarks(db::Table& table, const std::string& owner, const std::vector<CrossRow>& crosses,
                       bool treasury) {
        if (!has(table, "nstr") || (treasury && !has(table, "m_k"))) return;
        for (const auto& cross : crosses) {
            const db::FieldDecl* field = cross.owner == owner ? table.decl().find(cross.column) : nullptr;
            if (!field) continue;
            const db::Value mark = field->isText() ? db::Value("X") : db::Value(db::Decimal(-1));
            const auto apply = [&](text::Date date, std::int64_t kind) {
                for (const auto& row : rowsAt(table, date)) {
                    const std::int64_t number = whole(row["nstr"]);
                    if (number < cross.first || number > cross.last) continue;
                    if (treasury && whole(row["m_k"]) != kind) continue;
                    table.update(row.recno(), {{field->name, mark}});
                }
            };
            if (cross.period == dates_.periodKind || cross.period == -1)
                apply(dates_.period, dates_.periodKind);
            if (cross.period == 2 || cross.period == -1) apply(dates_.month, 2);
        }
    }

    db::Container& report_;
    const db::Table& zachto_;
    RealignDates dates_;
};

db::Table templateTable(db::Container& container, std::string_view name) {
    if (!container.hasTable(name))
        throw MaintenanceError("У шаблоні " + container.path().string() + " немає таблиці " +
                               std::string(name));
    return db::Table::stored(container, name);
}

}  // namespace

void make_correct(const std::filesystem::path& reportFolder, const std::filesystem::path& templateFolder,
                  const RealignDates& dates) {
    const auto reportFile = reportFolder / shell::kReportDatabase;
    if (!std::filesystem::is_regular_file(reportFile)) return;
    const auto templateReport = templateFolder / shell::kReportFolder / shell::kReportDatabase;
    const auto templateSystem = templateFolder / shell::kSystemFolder / shell::kSystemDatabase;
    for (const auto& file : {templateReport, templateSystem})
        if (!std::filesystem::is_regular_file(file))
            throw MaintenanceError("Невозможно найти файл " + file.string());

    db::Container templateBooks(templateReport, db::OpenMode::ReadOnly);
    db::Container templateCatalogue(templateSystem, db::OpenMode::ReadOnly);
    const db::Table zachto = templateTable(templateBooks, "zachto");

    std::vector<CatalogueRow> catalogue;
    for (const auto& row : templateTable(templateCatalogue, "vuz_info").fetch())
        catalogue.push_back({std::string(row["pkey"].text()), std::string(row["c_tbl_name"].text()),
                             std::string(row["c_rad_name"].text())});
    std::vector<CrossRow> crosses;
    for (const auto& row : templateTable(templateCatalogue, "corr_for_x").fetch())
        crosses.push_back({std::string(row["p_vuz_info"].text()), std::string(row["c_col_n"].text()),
                           whole(row["n_str_beg"]), whole(row["n_str_end"]), row["period"].integer()});

    db::Container report(reportFile);
    Realigner realigner(report, zachto, dates);
    // The cross marks are cleared first and set again at the end: a failure in between keeps the old ones.
    db::Transaction run(report);
    std::set<std::string> cleared;
    for (const auto& entry : catalogue)
        if (!entry.table.empty() && report.hasTable(entry.table) && cleared.insert(upper(entry.table)).second)
            realigner.clearCrossMarks(entry.table);
    for (const auto& entry : catalogue)
        if (!entry.column.empty() && report.hasTable(entry.table)) realigner.realign(entry, crosses);
    run.commit();
}

void make_correct(const std::filesystem::path& reportFolder) {
    std::error_code ec;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto program = ec ? std::nullopt : shell::lastChangeTime(executable);
    if (!program) throw MaintenanceError("Не вдалося прочитати дату файлу програми");
    make_correct(reportFolder, shell::appState().PROJ_PATH / kTemplateFolder,
                 realignDates(program->date, shell::today()));
}

}  // namespace pelt::schema::maintenance
