// The report window over a Form 2 report of N rows (the argument): opening it (built, shown and drawn),
// its refresh, and "+" (the totals and the grid read again), each beside a lean window in the same run:
// one SELECT of the shown columns as texts in a plain table model under a QTableView, read again for
// the refresh, and for "+" the lean totalling followed by that refresh. "ratio" is ours over the lean
// window. Both windows are checked to show the same texts in every cell.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QTableView>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/reports/treasury/form2_report.h"
#include "bench/support/baseline_ratio.h"
#include "framework/report/ui/report_form_window.h"

namespace {

using namespace pelt;
using bench::Statement;
using bench::form2::Report;

// Form 2's grid columns as the window shows them, captions cut to their first words.
constexpr std::array<const char*, 10> kFields = {"cname",   "kekv",    "nstr",    "sum_zat", "sum_lim",
                                                 "sum_ostn", "sum_fin", "sum_kas", "sum_fak", "sum_ostkr"};

// A whole number held in hundredths as the grid shows it; -1 is the cross.
QString hundredths(std::int64_t v) {
    if (v == bench::treasury::kCross) return QStringLiteral("X");
    const std::int64_t whole = (v < 0 ? -v : v) / 100, cents = (v < 0 ? -v : v) % 100;
    return QStringLiteral("%1%2.%3").arg(v < 0 ? "-" : "").arg(whole).arg(cents, 2, 10, QLatin1Char('0'));
}

// The lean window's model: the rows' names and numbers as SQLite gives them, a cell's text made when
// the view asks for it.
class LeanModel : public QAbstractTableModel {
public:
    explicit LeanModel(sqlite3* db) : db_(db) { read(); }
    void read() {
        beginResetModel();
        names_.clear();
        numbers_.clear();
        std::string list;
        for (const char* f : kFields) list += fmt::format("{}{}", list.empty() ? "" : ", ", f);
        const Statement st(db_, fmt::format("SELECT {} FROM form2 WHERE {} ORDER BY nstr", list,
                                            bench::treasury::kShown));
        while (st.step()) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
            names_.emplace_back(name != nullptr ? name : "");
            for (int c = 1; c < static_cast<int>(kFields.size()); ++c)
                numbers_.push_back(sqlite3_column_type(st.get(), c) == SQLITE_NULL
                                       ? kBlank
                                       : sqlite3_column_int64(st.get(), c));
        }
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(names_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(kFields.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const auto row = static_cast<std::size_t>(index.row());
        if (index.column() == 0) return QString::fromUtf8(names_[row]).trimmed();
        const std::int64_t v = numbers_[row * (kFields.size() - 1) + static_cast<std::size_t>(index.column() - 1)];
        if (v == kBlank) return QString();
        if (index.column() < 3) return v == -1 ? QStringLiteral("X") : QString::number(v);
        return hundredths(v);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
        return QString::fromLatin1(kFields[static_cast<std::size_t>(section)]);
    }

private:
    static constexpr std::int64_t kBlank = INT64_MIN;
    sqlite3* db_;
    std::vector<std::string> names_;
    std::vector<std::int64_t> numbers_;  // row after row, the fields after the name
};

// The passes timed are kept out of line, so that an instruction count can find them by name.
struct LeanWindow {
    explicit LeanWindow(sqlite3* db) : model(db) {
        view.setModel(&model);
        view.resize(780, 540);
        view.show();
        QApplication::processEvents();
    }
    [[gnu::noinline]] void refresh() {
        model.read();
        QApplication::processEvents();
    }
    LeanModel model;
    QTableView view;
};

// The window as a report opens it: the form's columns and cell rule, the designed size.
struct OurWindow {
    explicit OurWindow(Report& report) : form(report.open()) {
        const auto& layout = reports::treasury::form2Layout();
        std::vector<framework::report::ui::GridColumn> columns;
        for (const auto& c : layout.columns)
            columns.push_back({c.field, QString::fromStdString(c.caption), c.field != "cname" && c.field != "kekv"});
        window = std::make_unique<framework::report::ui::ReportFormWindow>(*form, nullptr, std::move(columns));
        window->setCellRule(layout.cellRule);
        window->show();
        QApplication::processEvents();
    }
    [[gnu::noinline]] void refresh() {
        window->refresh();
        QApplication::processEvents();
    }
    [[gnu::noinline]] void plus() {
        window->cmdDoSum->click();
        QApplication::processEvents();
    }
    std::unique_ptr<reports::treasury::TreasuryForm> form;
    std::unique_ptr<framework::report::ui::ReportFormWindow> window;
};

// Both windows show the same texts in every cell.
bool sameCells(OurWindow& ours, LeanWindow& lean) {
    const auto& model = ours.window->model();
    if (model.rowCount() != lean.model.rowCount()) return false;
    std::vector<int> columns;
    for (const char* f : kFields)
        for (int c = 0; c < model.columnCount(); ++c)
            if (model.column(c).field == f) columns.push_back(c);
    if (columns.size() != kFields.size()) return false;
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < static_cast<int>(columns.size()); ++c)
            if (model.index(r, columns[static_cast<std::size_t>(c)]).data().toString() !=
                lean.model.index(r, c).data().toString())
                return false;
    return true;
}

[[gnu::noinline]] void openOurs(Report& report) { OurWindow ours(report); }
[[gnu::noinline]] void openLean(sqlite3* db) { LeanWindow lean(db); }
[[gnu::noinline]] void plusByHand(Report& report, LeanWindow& lean) {
    bench::form2::totalByHand(report);
    lean.refresh();
}

void BM_OpenWindow(benchmark::State& state) {
    Report report(state.range(0), true);
    {
        OurWindow ours(report);
        LeanWindow lean(report.lean->db);
        if (!sameCells(ours, lean)) state.SkipWithError("the lean window shows other cells");
    }
    bench::timeAgainstBaseline(
        state, [&] { openOurs(report); }, [&] { openLean(report.lean->db); });
}
BENCHMARK(BM_OpenWindow)->ArgName("rows")->Arg(1000)->Arg(10'000)->Apply(pelt::bench::manualMilliseconds);

void BM_RefreshWindow(benchmark::State& state) {
    Report report(state.range(0), true);
    OurWindow ours(report);
    LeanWindow lean(report.lean->db);
    bench::timeAgainstBaseline(
        state, [&] { ours.refresh(); }, [&] { lean.refresh(); });
    if (!sameCells(ours, lean)) state.SkipWithError("the lean window shows other cells");
}
BENCHMARK(BM_RefreshWindow)->ArgName("rows")->Arg(1000)->Arg(10'000)->Apply(pelt::bench::manualMilliseconds);

// "+": the form's totals and the grid read again, against the lean totals and the lean refresh.
void BM_PlusWindow(benchmark::State& state) {
    Report report(state.range(0), true);
    OurWindow ours(report);
    LeanWindow lean(report.lean->db);
    bench::timeAgainstBaseline(
        state, [&] { report.restart(); }, [&] { ours.plus(); }, [&] { plusByHand(report, lean); });
    ours.refresh();
    if (!sameCells(ours, lean)) state.SkipWithError("the lean window shows other cells");
}
BENCHMARK(BM_PlusWindow)->ArgName("rows")->Arg(10'000)->Apply(pelt::bench::manualMilliseconds);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
