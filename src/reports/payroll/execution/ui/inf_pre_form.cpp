/*
 * Lists the periods that have a report and opens, creates or deletes one. A new period comes from
 * the two date boxes, an existing one from the selected line, and both reach the report window
 * through the open_ callback. The list lines are the only link back to a period: they are written
 * from the table and parsed again when one is chosen.
 */
#include "reports/payroll/execution/ui/inf_pre_form.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/base/ui/existing_group.h"
#include "framework/record_set/ui/part_window.h"
#include "platform/db/schema_sync.h"
#include "reports/payroll/execution/execution_tables.h"
#include "reports/payroll/execution/ui/date_box.h"
#include "shell/core/local_time.h"
#include "shell/core/messages.h"

namespace pelt::reports::payroll::execution::ui {
namespace {

// The table is brought in line with its declaration before it is opened with that same
// declaration.
db::Table openTable(db::Container& reports) {
    db::ensureTable(reports, infKekvTable());
    return db::Table(reports, infKekvTable());
}

}  // namespace

// reports_ must stay declared before table_: openTable works on the member, since the parameter
// has already been moved from. The shared pointer also keeps the container alive as long as the
// window.
InfPreForm::InfPreForm(std::shared_ptr<db::Container> reports, std::function<void(const InfPeriod&)> open,
                       QWidget* parent)
    : vqform(parent), reports_(std::move(reports)), table_(openTable(*reports_)), open_(std::move(open)) {
    setObjectName(QStringLiteral("inf_pre_form"));
    setWindowTitle(QString::fromUtf8(kInfCaption));
    setAutoCenter(true);
    const text::Date today = shell::today();

    auto* created = new QGroupBox(QStringLiteral("Создание нового"), this);
    auto* c = new QHBoxLayout(created);
    // The offered period runs from 1 January of the current year to today: on 15 March, 01/01 to
    // 15/03.
    txtStart = dateBox({today.year, 1, 1}, created);
    txtEnd = dateBox(today, created);
    cmdCreate = new QPushButton(QStringLiteral("Создать"), created);
    c->addWidget(new QLabel(QStringLiteral("С"), created));
    c->addWidget(txtStart);
    c->addWidget(new QLabel(QStringLiteral("С"), created));
    c->addWidget(txtEnd);
    c->addWidget(cmdCreate);

    const framework::ExistingGroup existing = framework::existingGroup(this);
    lstPeriods = existing.list;
    cmdEdit = existing.edit;
    cmdRefresh = existing.refresh;
    cmdDel = existing.del;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(created);
    layout->addWidget(existing.box);

    connect(cmdCreate, &QPushButton::clicked, this, &InfPreForm::create);
    connect(cmdEdit, &QPushButton::clicked, this, &InfPreForm::edit);
    connect(lstPeriods, &QListWidget::itemDoubleClicked, this, &InfPreForm::edit);
    connect(cmdRefresh, &QPushButton::clicked, this, &InfPreForm::buildList);
    connect(cmdDel, &QPushButton::clicked, this, &InfPreForm::remove);
    buildList();
}

// Coming back from another window rebuilds the list, so periods added or removed meanwhile show
// up. The base still gets the event.
bool InfPreForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) buildList();
    return vqform::event(event);
}

// Clearing drops the selection too, so after each rebuild a period has to be picked again before
// editing or deleting.
void InfPreForm::buildList() {
    lstPeriods->clear();
    for (const std::string& line : periodLines(table_)) lstPeriods->addItem(QString::fromStdString(line));
}

// A list can have a current item that is not selected, so both are checked. The line's text is
// parsed back, which ties periodLines and periodOfLine to one format.
std::optional<InfPeriod> InfPreForm::chosen() const {
    const QListWidgetItem* item = lstPeriods->currentItem();
    if (item == nullptr || !item->isSelected()) return std::nullopt;
    return periodOfLine(item->text().toStdString());
}

// Both boxes must hold a real date; otherwise the message appears, the cursor returns to the start
// and nothing is opened.
void InfPreForm::create() {
    const auto start = typedDate(txtStart);
    const auto end = typedDate(txtEnd);
    if (!start || !end) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение", "Введите пожалуйста период!");
        txtStart->setFocus();
        return;
    }
    if (open_) open_({*start, *end});
}

void InfPreForm::edit() {
    const auto period = chosen();
    if (!period) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение",
                               "Выберете пожалуйста за какой период вы хотите просмотреть отчет!");
        return;
    }
    if (open_) open_(*period);
}

// Without a chosen period the method ends silently, before the question is asked. The list is
// rebuilt only when written reports success.
void InfPreForm::remove() {
    const auto period = chosen();
    if (!period || !shell::messages().ask("Удаление", "Удалить?")) return;
    if (framework::record_set::written([&] { deleteReport(table_, *period); })) buildList();
}

}  // namespace pelt::reports::payroll::execution::ui
