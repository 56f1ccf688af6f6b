#include "reports/payroll/ui/pay_window.h"

#include <QBoxLayout>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QLabel>
#include <span>

#include "framework/base/search_text.h"
#include "platform/db/decimal.h"

namespace pelt::reports::payroll::ui {
namespace {

std::vector<framework::report::ui::GridColumn> gridColumns(const PayDeclaration& d) {
    std::vector<framework::report::ui::GridColumn> columns;
    for (const PayColumn& c : d.columns)
        columns.push_back({c.field, QString::fromStdString(c.header), c.editable});
    return columns;
}

struct Box {
    const char* field;
    const char* label;
};

constexpr Box kExplanations[] = {
    {"vid1", "1. Факти та причини затримки виплати грошового забезпечення особовому складу"},
    {"vid2",
     "2. Дані про фактичні видатки за КЕКВ 1112 в органах управління і підрозділах, які не надали "
     "звіту (без розшифрування )"},
    {"vid3", "4. Інші пояснення за вказівками Департаменту економіки і фінансів МНС України"},
};

constexpr Box kEstimate[] = {
    {"sum1", "Передбачено кошторисом КЕКВ 1112 на рік"},
    {"sum2", "на звітній період"},
    {"sum3", "Залишок невикористаних кошторисних призначень на кінець звітного періоду"},
};

}  // namespace

PayWindow::PayWindow(std::unique_ptr<PayReport> report, PayActions actions, QWidget* parent)
    : ReportFormWindow(
          report->form(), [](const auto&) { return framework::report::RowPick{}; },
          gridColumns(report->form().declaration()), parent),
      report_(std::move(report)),
      actions_(std::move(actions)) {
    PayForm& f = form();
    setObjectName(QString::fromStdString(f.declaration().formName));
    setWindowTitle(QString::fromStdString(f.declaration().caption));
    db::Query searched = f.condition().toQuery(f.table().decl());
    searched.order = "nstr";
    setSearchArea({.table = &f.table(),
                   .searchExpr = framework::gen_search_str(f.table().decl()),
                   .filterExpr = {},
                   .rows = std::move(searched)});
    cmdImport->setVisible(false);
    cmdSvExcel->setEnabled(false);
    cmdCorrect->setVisible(false);
    cmdInsert->setVisible(f.declaration().formName == "d_6");
    cmdGetRep->setEnabled(static_cast<bool>(actions_.printrep));
    cmdSvTotalStr->setEnabled(static_cast<bool>(actions_.printsvtotalstr));
    // The form's own list fill, single row and totalling replace the frame's.
    for (QPushButton* button : {cmdAddList, cmdDoSum, cmdInsert}) button->disconnect(this);
    connect(cmdAddList, &QPushButton::clicked, this, [this] {
        commitEdit();
        form().addList();
        refresh();
        if (model().rowCount() > 0) grid().setCurrentIndex(model().index(0, 0));
        enable_tbr(switches());
        grid().setFocus();
    });
    connect(cmdDoSum, &QPushButton::clicked, this, [this] {
        commitEdit();
        form().sumButton();
        refresh();
        if (model().rowCount() > 0) grid().setCurrentIndex(model().index(0, 0));
    });
    connect(cmdInsert, &QPushButton::clicked, this, [this] {
        form().addEmpty();
        refresh();
        if (model().rowCount() > 0) grid().setCurrentIndex(model().index(0, 0));
        grid().setFocus();
    });
    connect(this, &ReportFormWindow::printRequested, this, [this] { run(actions_.printrep); });
    connect(this, &ReportFormWindow::svTotalStrRequested, this, [this] { run(actions_.printsvtotalstr); });
    addBoxes();
}

void PayWindow::addBoxes() {
    const std::string& name = form().declaration().formName;
    const bool texts = name == "d_5";
    if (!texts && name != "d_5_1" && name != "d_6") return;
    auto* outer = qobject_cast<QBoxLayout*>(layout());
    if (outer == nullptr) return;
    auto* panel = new QFormLayout;
    const db::Table& t = form().table();
    const std::vector<db::Record> rows = t.fetch(form().condition().toQuery(t.decl(), "nstr"));
    for (const Box& box : texts ? std::span<const Box>(kExplanations) : std::span<const Box>(kEstimate)) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(box.field));
        const std::string field = box.field;
        if (texts) {
            // The texts open empty; what is typed is stored at once.
            edit->setMaxLength(254);
            connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
                form().storeInRows(field, text.trimmed().toStdString());
            });
        } else {
            edit->setValidator(new QDoubleValidator(-1e16, 1e16, 2, edit));
            // Annex 6 shows the first row's amounts on opening.
            if (name == "d_6" && !rows.empty())
                edit->setText(QString::fromStdString(rows.front()[field].decimal().toString(2)));
            connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
                const std::optional<db::Decimal> amount =
                    db::Decimal::parse(text.trimmed().replace(',', '.').toStdString());
                form().storeInRows(field, amount.value_or(db::Decimal()).rescaled(2));
            });
        }
        panel->addRow(new QLabel(QString::fromUtf8(box.label), this), edit);
        boxes_.push_back(edit);
    }
    outer->addLayout(panel);
}

void PayWindow::run(const PayActions::Action& action) {
    if (!action) return;
    commitEdit();
    action(*report_);
    refresh();
}

}  // namespace pelt::reports::payroll::ui
