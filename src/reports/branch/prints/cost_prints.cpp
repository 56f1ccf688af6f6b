/*
 * Turns stored cost rows into printable lines, drops the empty ones if the user wants that, writes
 * the rest to a table and returns the path of the template to run over it. The period path adds up
 * the rows of one branch database by catalogue position and derives amounts and shares from the
 * sums. The consolidated path uses the passed database just for its path and takes rows and both
 * catalogues from each subordinate's own database. In both, the lines are complete in memory
 * before the output folder is touched.
 */
#include "reports/branch/prints/cost_prints.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "platform/db/container.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "reports/branch/branch_reader.h"
#include "reports/branch/cost_report.h"
#include "reports/branch/prints/labour_period_print.h"
#include "reports/branch/report_dates.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch {

namespace {

// The summed values and the print's F fields they go to (plan total, variable, fixed; fact likewise).
constexpr std::array<std::string_view, 6> kSummed = {"psum_all", "psum_zmin", "psum_post",
                                                     "fsum_all", "fsum_zmin", "fsum_post"};

struct SectionHead {
    const char* number;
    const char* name;
};
// Indexed by the group's tp, 0 to 3, so the order of the entries matters: tp 2 prints "II.".
constexpr std::array<SectionHead, 4> kSectionHeads = {{{"1.", "ПОВНА СОБІВАРТІСТЬ"},
                                                       {"I.", "ВИРОБНИЧА СОБІВАРТІСТЬ"},
                                                       {"II.", "АДМІНІСТРАТИВНІ ВИТРАТИ"},
                                                       {"III.", "ВИТРАТИ НА ЗБУТ"}}};

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

// At scale 0 the mantissa is the number itself; at scale 1 the value 12 would come out as 120.
int whole(const db::Value& value) { return static_cast<int>(value.decimal().rescaled(0).mantissa()); }

struct CostPrintLine {
    std::string number;
    std::string name;
    // Five plan figures, then five fact figures, each set as total, variable, variable share,
    // fixed, fixed share; index 0 is F1.
    std::array<db::Decimal, 10> f{};  // F1 to F10
};

// A share of `total` to one decimal, 0 for a total of 0.
db::Decimal share(const db::Decimal& part, const db::Decimal& total) {
    // Multiplying before the division lets the one-decimal limit fall on the per cent itself: 1 of
    // 3 gives 33.3, where dividing first would give 30.
    return total.isZero() ? db::Decimal() : db::Decimal::divide(part * db::Decimal(100), total, 1);
}

// The period's lines by section, group code and row number, each section's first line its heading.
std::vector<CostPrintLine> periodLines(db::Container& branch, const PrintPeriod& period) {
    const auto kinds = rowsByKey(db::Table::stored(branch, "zatr_spr"));
    const auto groups = rowsByKey(db::Table::stored(branch, "zatr_gr_spr"));
    struct Summed {
        std::string np, name;
        std::array<db::Decimal, 6> sums{};
    };
    // The key is section, group row number, kind row number, and the map's ascending order is the
    // print order. Kinds with the same three numbers share one entry.
    std::map<std::tuple<int, int, int>, Summed> set;
    for (const auto& row : db::Table::stored(branch, "zatr_vuz").fetch(rowsOfPeriod(period))) {
        const auto kind = kinds.find(row["zatr_spr"].text());
        // A row whose kind or group is not in the catalogues is left out of the sums, since the
        // key needs numbers from both.
        if (kind == kinds.end()) continue;
        const auto group = groups.find(kind->second["zatr_gr"].text());
        if (group == groups.end()) continue;
        auto [at, fresh] = set.try_emplace(
            {whole(group->second["tp"]), whole(group->second["nstr"]), whole(kind->second["nstr"])});
        // Number and name come from the first row that reaches the key; later rows just add to the
        // sums. A kind without a name borrows its group's.
        if (fresh) {
            at->second.np = trimmed(kind->second["np"].text());
            at->second.name = trimmed(kind->second["cname"].text());
            if (at->second.name.empty()) at->second.name = trimmed(group->second["cname"].text());
        }
        for (std::size_t i = 0; i < kSummed.size(); ++i) at->second.sums[i] += row[kSummed[i]].decimal();
    }
    std::vector<CostPrintLine> lines;
    // Empty at first, so it differs from any tp, 0 included, and the very first line opens a
    // section.
    std::optional<int> section;
    for (const auto& [key, summed] : set) {
        CostPrintLine line;
        const int tp = std::get<0>(key);
        if (tp != section) {
            // The heading replaces the number and name while the line keeps its own sums. A tp
            // outside 0 to 3 still opens a section, with both texts blank.
            if (tp >= 0 && tp < static_cast<int>(kSectionHeads.size())) {
                line.number = kSectionHeads[static_cast<std::size_t>(tp)].number;
                line.name = kSectionHeads[static_cast<std::size_t>(tp)].name;
            }
            section = tp;
        } else {
            line.number = summed.np;
            line.name = summed.name;
        }
        const auto& s = summed.sums;
        // The shares use the full sums, not the one-decimal amounts beside them. With s[0] = 200
        // and s[1] = 50, F1 is 200.0, F2 is 50.0 and F3 is 25.0.
        line.f = {s[0].rescaled(1), s[1].rescaled(1), share(s[1], s[0]), s[2].rescaled(1), share(s[2], s[0]),
                  s[3].rescaled(1), s[4].rescaled(1), share(s[4], s[3]), s[5].rescaled(1), share(s[5], s[3])};
        lines.push_back(std::move(line));
    }
    return lines;
}

struct RepLine {
    int nstr = 0;
    std::string label = {}, subordinate = {};
    std::array<db::Decimal, 10> values{};
    int tp = 0;
};

std::vector<RepLine> subordinateLines(const std::vector<framework::consolidation::OrgLink>& subordinates,
                                      text::Date date, const std::filesystem::path& ownFile) {
    std::vector<RepLine> lines;
    const std::initializer_list<std::string_view> tables = {"zatr_vuz", "zatr_spr", "zatr_gr_spr"};
    readSubordinateBranches(subordinates, ownFile, tables, [&](const auto& org, db::Container& sub) {
        const auto kinds = rowsByKey(db::Table::stored(sub, "zatr_spr"));
        const auto groups = rowsByKey(db::Table::stored(sub, "zatr_gr_spr"));
        // The pointer leads into `groups`, so it must not outlive this subordinate's callback;
        // null means an unknown key.
        const auto groupOf = [&](std::string_view key) {
            const auto found = groups.find(key);
            return found == groups.end() ? nullptr : &found->second;
        };
        for (const auto& row : db::Table::stored(sub, "zatr_vuz").fetch(rowsOfDate(date))) {
            const int nstr = rowNumber(row);
            if (nstr == 0) continue;
            RepLine line{.nstr = nstr, .subordinate = org.name};
            // RepLine has ten values, so kCostColumns must not grow beyond ten entries without it.
            for (std::size_t i = 0; i < kCostColumns.size(); ++i)
                line.values[i] = row[kCostColumns[i].value].decimal();
            const auto kind = kinds.find(row["zatr_spr"].text());
            if (kind != kinds.end()) line.label = trimmed(kind->second["cname"].text());
            const db::Record* group = kind != kinds.end() ? groupOf(kind->second["zatr_gr"].text()) : nullptr;
            // The label falls back from the kind's name to the fixed text of row 11, then to the
            // group the row itself points to, then to blank. That group also supplies tp if the
            // kind led to none, for row 11 too.
            if (line.label.empty()) {
                const db::Record* named = groupOf(row["zatr_gr"].text());
                line.label = nstr == 11 ? "ПОВНА СОБІВАРТІСТЬ"
                             : named    ? trimmed((*named)["cname"].text())
                                        : "";
                if (!group) group = named;
            }
            line.tp = group ? whole((*group)["tp"]) : 0;
            lines.push_back(std::move(line));
        }
    });
    return lines;
}

}  // namespace

std::optional<std::filesystem::path> printCostPeriod(db::Container& branch, const PrintPeriod& period,
                                                     const BranchPrintContext& context) {
    auto lines = periodLines(branch, period);
    // Checked before empty lines are dropped: a period whose rows are all zero goes on, and may
    // write a table without records.
    if (lines.empty()) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Розрахунок витрат", kNoCosts);
        return std::nullopt;
    }
    if (!shell::messages().ask("Увага", "Друкувати порожні рядки?"))
        std::erase_if(lines, [](const CostPrintLine& line) {
            // These are the indexes of the six amounts; the shares at 2, 4, 7 and 9 follow from
            // them. The amounts are already at one decimal, so a sum of 0.04 counts as zero.
            return std::ranges::all_of(std::array{0, 1, 3, 5, 6, 8},
                                       [&](int i) { return line.f[static_cast<std::size_t>(i)].isZero(); });
        });
    const std::string periodText =
        "період з " + text::toDayMonthYear(period.first) + " по " + text::toDayMonthYear(period.last);
    const std::string napos =
        context.parentName.empty() ? context.ownName : context.ownName + " " + context.parentName;
    const std::string capt = periodCaption(period, "с ");

    // Records are filled by position, so a field added or moved here needs the same change in the
    // `values` built below.
    std::vector<dbf::Field> fields = {textField("Nstr", 10), textField("cname", 70)};
    for (int i = 1; i <= 10; ++i) fields.push_back(numberField("F" + std::to_string(i), 12, 1));
    fields.push_back(numberField("tp", 10, 0));
    fields.push_back(textField("Period", 50));
    fields.push_back(textField("Napos", 150));
    fields.push_back(textField("capt", 254));
    std::filesystem::create_directories(context.sabFolder);
    auto out = printTable(context.sabFolder / "zatr_cur.dbf", std::move(fields));
    for (const auto& line : lines) {
        std::vector<dbf::Value> values = {std::string(text::firstChars(line.number, 10)),
                                          std::string(text::firstChars(line.name, 70))};
        for (const auto& f : line.f) values.emplace_back(f);
        // The tp column gets zero on each line; the section shows only through its heading.
        values.emplace_back(db::Decimal());
        values.emplace_back(periodText);
        values.emplace_back(std::string(text::firstChars(napos, 150)));
        values.emplace_back(capt);
        out.append(values);
    }
    out.finish();
    writeFoot(context.sabFolder, context.signatures);
    return context.sabFolder / (signedTemplate("zatr", context.signatures.size()) + ".sab");
}

std::optional<std::filesystem::path> printCostSubordinates(db::Container& branch, text::Date date,
                                                           const BranchPrintContext& context) {
    if (withoutSubordinates(context)) return std::nullopt;
    // Reading comes before the question and the file, so a subordinate that fails leaves an
    // earlier Rep.dbf as it was.
    std::vector<RepLine> lines = subordinateLines(context.subordinates, date, branch.path());
    if (!shell::messages().ask("Question...", kPrintEmptyRows))
        std::erase_if(lines, [](const RepLine& line) {
            // Tested at stored precision, before the rescaling to two decimals, unlike the period
            // print: a line holding just 0.004 is kept.
            return std::ranges::all_of(line.values, [](const db::Decimal& v) { return v.isZero(); });
        });
    // Stability keeps the reading order within a row number: rows 1, 2 of A and 1, 2 of B become
    // A1, B1, A2, B2.
    std::ranges::stable_sort(lines, {}, &RepLine::nstr);

    std::vector<dbf::Field> fields = {integerField("nstr"), textField("cnamestr", 254),
                                      textField("cname", 254)};
    for (int i = 1; i <= 10; ++i) fields.push_back(numberField("f" + std::to_string(i), 17, 2));
    fields.push_back(integerField("tp"));
    fields.push_back(textField("napos", 254));
    fields.push_back(numberField("myyear", 4, 0));
    fields.push_back(textField("quartet", 100));
    fields.push_back(textField("period", 100));
    fields.push_back(textField("cnamegr", 254));
    std::filesystem::create_directories(context.sabFolder);
    auto out = printTable(context.sabFolder / "Rep.dbf", std::move(fields));
    const std::string periodText = " на " + text::toDayMonthYear(date);
    for (const auto& line : lines) {
        std::vector<dbf::Value> values = {std::int32_t{line.nstr},
                                          std::string(text::firstChars(line.label, 254)),
                                          std::string(text::firstChars(line.subordinate, 254))};
        for (const auto& v : line.values) values.emplace_back(v.rescaled(2));
        values.emplace_back(std::int32_t{line.tp});
        values.emplace_back(std::string(text::firstChars(context.ustanova, 254)));
        // Zero for myyear and an empty quartet, like the empty cnamegr at the end, hold the places
        // of their fields.
        values.emplace_back(db::Decimal());
        values.emplace_back(std::string());
        values.emplace_back(periodText);
        values.emplace_back(std::string());
        out.append(values);
    }
    out.finish();
    return context.sabFolder / "zatr_svod.sab";
}

}  // namespace pelt::reports::branch
