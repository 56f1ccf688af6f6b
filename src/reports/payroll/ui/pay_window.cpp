/*
 * Puts a payroll report form into the common report window and adapts that window to the form's
 * declaration. The constructor replaces some of the frame's button handlers, routes printing
 * through the supplied actions and installs a delegate that keeps closed cells from being edited.
 * It then adds entry boxes for the forms that have them. Typing in a box writes to the form's rows
 * at once, and for the estimate forms a row's amounts are copied back into the boxes. Handlers
 * that fill, total or print commit the open cell first and refresh the grid afterwards.
 */
#include "reports/payroll/ui/pay_window.h"

#include <QBoxLayout>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>

#include <QStyledItemDelegate>

#include "framework/base/search_text.h"
#include "platform/db/decimal.h"
#include "reports/payroll/pay_cells.h"

namespace pelt::reports::payroll::ui {
namespace {

std::vector<framework::report::ui::GridColumn> gridColumns(const PayDeclaration& d) {
    std::vector<framework::report::ui::GridColumn> columns;
    for (const PayColumn& c : d.columns)
        columns.push_back({c.field, QString::fromStdString(c.header), c.editable});
    return columns;
}

// A cell the form keeps closed gets no editor: the key or click that would start the edit is refused.
class PayCellDelegate : public QStyledItemDelegate {
public:
    // Keeps references, so the form and the model must live as long as the delegate is in use.
    PayCellDelegate(const PayForm& form, framework::report::ui::ReportGridModel& model, QObject* parent)
        : QStyledItemDelegate(parent), form_(form), model_(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const db::Record* row = model_.recordAt(index.row());
        if (row == nullptr) return nullptr;
        const std::string field = model_.column(index.column()).field;
        // Whether a cell is open depends on its field and on the row's number. Rescaled to 0
        // decimals, the mantissa is that number itself; for 12.00 at two decimals it would be
        // 1200.
        if (!payCellOpen(form_, field, (*row)["nstr"].decimal().rescaled(0).mantissa())) return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

private:
    const PayForm& form_;
    framework::report::ui::ReportGridModel& model_;
};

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

// One label heads the boxes of the year's and the period's estimate (44 blanks between its parts);
// the unspent balance has its own beside its box.
constexpr const char* kEstimateFields[] = {"sum1", "sum2", "sum3"};
// The width of the gap places the second part of the text above the second box, as one label spans
// both columns.
constexpr const char* kEstimateHeading =
    "Передбачено кошторисом КЕКВ 1112 на рік                                            на звітній період";
constexpr const char* kUnspentLabel =
    "Залишок невикористаних кошторисних призначень на кінець звітного періоду";

}  // namespace

// The base class is built first, while the parameter still owns the report; only then does report_
// take it over. Moving the pointer doesn't move the report, so the form handed to the base stays
// valid.
PayWindow::PayWindow(std::unique_ptr<PayReport> report, PayActions actions, QWidget* parent)
    : ReportFormWindow(
          report->form(), [](const auto&) { return framework::report::RowPick{}; },
          gridColumns(report->form().declaration()), parent),
      report_(std::move(report)),
      actions_(std::move(actions)) {
    PayForm& f = form();
    setObjectName(QString::fromStdString(f.declaration().formName));
    setWindowTitle(QString::fromStdString(f.declaration().caption));
    // The search is bound to the form's own condition, so it covers this report's rows and not the
    // whole table, and goes through them by nstr.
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
    // An action that was not supplied leaves its button disabled; run checks again before it
    // calls.
    cmdGetRep->setEnabled(static_cast<bool>(actions_.printrep));
    cmdSvTotalStr->setEnabled(static_cast<bool>(actions_.printsvtotalstr));
    // The form's own list fill, single row and totalling replace the frame's.
    for (QPushButton* button : {cmdAddList, cmdDoSum, cmdInsert}) button->disconnect(this);
    // The open cell is committed before the list is filled, and the refresh has to come before
    // rowAfterList, which searches the rows of the model.
    connect(cmdAddList, &QPushButton::clicked, this, [this] {
        commitEdit();
        form().addList();
        refresh();
        grid().setCurrentIndex(rowAfterList());
        enable_tbr(switches());
        grid().setFocus();
    });
    connect(cmdDoSum, &QPushButton::clicked, this, [this] {
        commitEdit();
        form().sumButton();
        refresh();
        const int rows = model().rowCount();
        // ch1's: the last row's total column; the others': the first row.
        const bool last = form().declaration().lastRowAfterSum;
        // With 5 rows and 8 columns this picks cell (4, 7) for a form with lastRowAfterSum and (0,
        // 0) for the others; an empty grid is left alone.
        if (rows > 0)
            grid().setCurrentIndex(model().index(last ? rows - 1 : 0, last ? model().columnCount() - 1 : 0));
    });
    connect(cmdInsert, &QPushButton::clicked, this, [this] {
        form().addEmpty();
        refresh();
        if (model().rowCount() > 0) grid().setCurrentIndex(model().index(0, 0));
        grid().setFocus();
    });
    connect(this, &ReportFormWindow::printRequested, this, [this] { run(actions_.printrep); });
    connect(this, &ReportFormWindow::svTotalStrRequested, this, [this] { run(actions_.printsvtotalstr); });
    // The view doesn't own its delegate, so the window is made its parent.
    grid().setItemDelegate(new PayCellDelegate(f, model(), this));
    // Comes last, as it reads the grid's current row and the stored rows to fill the boxes.
    addBoxes();
}

// Finds the cell to select after a list fill. A nonzero currentNumberAfterList takes precedence
// over the fixed index: with 10 and rows numbered 5, 10, 15 the result is row 1. If the number is
// not found, or the index lies outside the grid, the index returned is invalid and no cell becomes
// current.
QModelIndex PayWindow::rowAfterList() {
    const PayDeclaration& d = form().declaration();
    int row = d.currentIndexAfterList;
    if (d.currentNumberAfterList != 0) {
        row = -1;
        for (int r = 0; r < model().rowCount() && row < 0; ++r)
            if (const db::Record* rec = model().recordAt(r);
                rec != nullptr && (*rec)["nstr"].decimal() == db::Decimal(d.currentNumberAfterList))
                row = r;
    }
    return row >= 0 && row < model().rowCount() ? model().index(row, 0) : QModelIndex();
}

void PayWindow::addBoxes() {
    const std::string& name = form().declaration().formName;
    auto* outer = qobject_cast<QBoxLayout*>(layout());
    // The panels are appended below the frame's own content, which needs a box layout; with any
    // other layout no boxes are made.
    if (outer == nullptr) return;
    if (name == "d_5") {
        auto* panel = new QFormLayout;
        for (const Box& box : kExplanations) {
            auto* edit = newBox(box.field);
            // The texts open empty; what is typed is stored at once.
            edit->setMaxLength(254);
            const std::string field = box.field;
            connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
                // The trimmed text goes into the form's rows with each keystroke, so there is no
                // later step that saves it.
                form().storeInRows(field, text.trimmed().toStdString());
            });
            panel->addRow(new QLabel(QString::fromUtf8(box.label), this), edit);
        }
        outer->addLayout(panel);
    } else if (name == "d_5_1" || name == "d_6") {
        auto* panel = new QGridLayout;
        for (const char* field : kEstimateFields) {
            auto* edit = newBox(field);
            // Limits typing to numbers with two decimals, but unfinished input such as a lone "-"
            // still passes and reaches the handler below.
            edit->setValidator(new QDoubleValidator(-1e16, 1e16, 2, edit));
            connect(edit, &QLineEdit::textEdited, this, [this, f = std::string(field)](const QString& text) {
                const std::optional<db::Decimal> amount =
                    db::Decimal::parse(text.trimmed().replace(',', '.').toStdString());
                // Text that doesn't parse is stored as zero. "12,5" becomes 12.5 through the comma
                // replacement and is stored as 12.50.
                form().storeInRows(f, amount.value_or(db::Decimal()).rescaled(2));
            });
        }
        panel->addWidget(new QLabel(QString::fromUtf8(kEstimateHeading), this), 0, 0, 1, 2);
        // boxes_ was filled by the loop above in the order of kEstimateFields, so index 0 is sum1,
        // 1 is sum2 and 2 is sum3.
        panel->addWidget(boxes_[0], 1, 0);
        panel->addWidget(boxes_[1], 1, 1);
        panel->addWidget(new QLabel(QString::fromUtf8(kUnspentLabel), this), 2, 0);
        panel->addWidget(boxes_[2], 2, 1);
        outer->addLayout(panel);
        if (name == "d_6") {
            // Annex 6 shows the first row's amounts on opening.
            const db::Table& t = form().table();
            // Ordered by nstr, so the front record is the one with the lowest number. Without rows
            // the boxes stay blank.
            const std::vector<db::Record> rows = t.fetch(form().condition().toQuery(t.decl(), "nstr"));
            if (!rows.empty()) showAmountsOf(rows.front());
        } else {
            // Annex 5.1 shows the current row's amounts, on opening and on every move.
            connect(grid().selectionModel(), &QItemSelectionModel::currentChanged, this,
                    [this](const QModelIndex& current) {
                        // When the move ends on no row, the boxes keep the amounts shown before.
                        if (const db::Record* row = model().recordAt(current.row())) showAmountsOf(*row);
                    });
            // The signal reports later moves only, so the row that is already current has to be
            // shown by hand.
            if (const db::Record* row = model().recordAt(grid().currentIndex().row())) showAmountsOf(*row);
        }
    }
}

QLineEdit* PayWindow::newBox(const char* field) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromUtf8(field));
    // The position in this list matters: showAmountsOf uses it as an index into kEstimateFields.
    boxes_.push_back(edit);
    return edit;
}

// Meant for the estimate forms, whose three boxes match the three fields; more boxes would read
// past the array. setText doesn't emit textEdited, so showing a row's amounts doesn't write them
// back into the rows.
void PayWindow::showAmountsOf(const db::Record& row) {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setText(QString::fromStdString(row[kEstimateFields[i]].decimal().toString(2)));
}

void PayWindow::run(const PayActions::Action& action) {
    if (!action) return;
    // Typed text still in a cell must be stored before the action reads the report; the refresh
    // afterwards picks up whatever the action changed.
    commitEdit();
    action(*report_);
    refresh();
}

}  // namespace pelt::reports::payroll::ui
