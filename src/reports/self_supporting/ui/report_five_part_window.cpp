/*
 * Sets up the shared report frame as the window of a single-table part of the annual report. The
 * columns take one of two shapes, chosen by whether the part's declaration names a type book. The
 * constructor then hides or disables the stock buttons this part does not use and connects the
 * list fill and the print to the owned report.
 */
#include "reports/self_supporting/ui/report_five_part_window.h"

#include "reports/self_supporting/ui/row_code_frame.h"

namespace pelt::reports::self_supporting::ui {
namespace {

// Group heading, sub-heading; the column number follows.
constexpr const char* kHeadings[][2] = {
    {"Залишок на початок року", "первісна (переоцінена) вартість"},
    {"Залишок на початок року", "знос"},
    {"Надійшло за рік", ""},
    {"Переоцінка (дооцінка +, уцінка -)", "первісної (переоціненої) вартості"},
    {"Переоцінка (дооцінка +, уцінка -)", "зносу"},
    {"Вибуло за рік", "первісної (переоціненої) вартості"},
    {"Вибуло за рік", "знос"},
    {"Нараховано амортизації за рік", ""},
    {"Втрати від заменшення корисності за рік", ""},
    {"Інші зміни за рік", "первісної (переоціненої) вартості"},
    {"Інші зміни за рік", "зносу"},
    {"Залишок на кінець року", "первісної (переоціненої) вартості"},
    {"Залишок на кінець року", "знос"},
    {"Одержані за фінансовою орендою", "первісної (переоціненої) вартості"},
    {"Одержані за фінансовою орендою", "знос"},
    {"передані в оперативну оренду", "первісної (переоціненої) вартості"},
    {"передані в оперативну оренду", "знос"},
};

// A part with a type book gets four fixed columns, and its `amounts` are not read. Any other part
// gets the name, the row code and one column for each amount.
std::vector<framework::report::ui::GridColumn> gridColumns(const ReportFivePartDecl& decl) {
    if (!decl.typeBook.empty()) {
        const QString numberLine = QStringLiteral(" ") + QString(60, QLatin1Char('-')) + QStringLiteral(" ");
        return {{"tpname", QStringLiteral("Тип") + numberLine + QStringLiteral("1"), false},
                {"cname",
                 QStringLiteral("Найменування показника ") + QString(120, QLatin1Char('-')) +
                     QStringLiteral(" 2"),
                 false},
                {"nstr", QStringLiteral("Код рядка") + numberLine + QStringLiteral("3"), false},
                {"sum", QStringLiteral("Сума") + numberLine + QStringLiteral("4"), true}};
    }
    std::vector<framework::report::ui::GridColumn> columns = {
        {"cname", QStringLiteral("Показники ---- 1"), false},
        {"nstr", QStringLiteral("Код рядка ---- 2"), false}};
    for (std::size_t i = 0; i < decl.amounts.size(); ++i) {
        // Headings are matched by position alone, so the order of `amounts` must follow kHeadings,
        // and there may be no more than its 17 entries. The numbers then run from 3 to 19.
        const auto& [group, sub] = kHeadings[i];
        QString header = QString::fromUtf8(group);
        // An empty sub-heading is left out together with its separator: the third amount becomes
        // "Надійшло за рік ---- 5", while the second becomes "Залишок на початок року ---- знос
        // ---- 4".
        if (*sub != '\0') header += QStringLiteral(" ---- ") + QString::fromUtf8(sub);
        columns.push_back(
            {decl.amounts[i], header + QStringLiteral(" ---- ") + QString::number(i + 3), true});
    }
    return columns;
}

}  // namespace

// The form and its declaration are read through `report` while the base is being built, before the
// pointer is moved into report_. Members are initialised after the base, so the order is fixed by
// the language; the body must use report_ and form().
ReportFivePartWindow::ReportFivePartWindow(std::unique_ptr<ReportFivePartReport> report,
                                           ReportFivePartPrint print, QWidget* parent)
    : ReportFormWindow(
          report->form(), [](const auto&) { return framework::report::RowPick{}; },
          gridColumns(report->form().declaration()), parent),
      report_(std::move(report)),
      print_(std::move(print)) {
    ReportFivePartForm& f = form();
    frameByRowCode(*this, f, f.declaration().formName, f.declaration().caption);
    grid().setWordWrap(true);
    cmdInsert->setVisible(false);
    cmdImport->setVisible(false);
    cmduv->setVisible(false);
    for (QPushButton* button : {cmdSvExcel, cmdSvTotalStr, cmdE}) button->setEnabled(false);
    // Follows whether a print was given, unlike the buttons above, which stay disabled in every
    // case.
    cmdGetRep->setEnabled(static_cast<bool>(print_));
    connectList(*this, [this] { form().addList(); });
    // Gets the members and not the constructor's parameters, which have been moved from by now.
    connectPrint(*this, print_, *report_);
}

}  // namespace pelt::reports::self_supporting::ui
