/*
 * Lists cash requests and hands the chosen or newly created one to a callback that opens it. The
 * list is always filled through fill(), with either a typed date or the empty date, and each item
 * carries the request key that the edit and delete actions read back. Typed dates pass through
 * typedDate(), which reports bad input itself, so its callers merely stop.
 */
#include "reports/estimate/ui/request_list_window.h"

#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "shell/core/messages.h"

namespace pelt::reports::estimate::ui {

namespace {

// Blanks in the digit places of the box's 99/99/9999 mask, with the slashes kept where the mask
// has them.
constexpr const char* kEmptyDateBox = "  /  /    ";

QString todayText() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

// requests_ is built from *books_, not from the parameter, which is null after the move. This
// relies on books_ being declared before requests_ in the class.
RequestListWindow::RequestListWindow(std::unique_ptr<RequestBooks> books, RequestOpener open, QWidget* parent)
    : vqform(parent, Creation::Bare), books_(std::move(books)), requests_(*books_), open_(std::move(open)) {
    setObjectName(QStringLiteral("vudacha_head"));
    setWindowTitle(QStringLiteral("Отчет"));
    setAutoCenter(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    date_ = new QLineEdit(this);
    date_->setInputMask(QStringLiteral("99/99/9999"));
    date_->setText(todayText());
    date_->installEventFilter(this);
    list_ = new QListWidget(this);
    connect(list_, &QListWidget::itemDoubleClicked, this, &RequestListWindow::edit);

    // The object name given here is the one button() searches for. An empty tip leaves the button
    // without a tooltip.
    const auto makeButton = [this](const char* name, const char* text, const char* tip, auto slot) {
        auto* b = new QPushButton(framework::qText(text), this);
        b->setObjectName(framework::qText(name));
        if (*tip != '\0') b->setToolTip(framework::qText(tip));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto* createGroup = new QGroupBox(QStringLiteral("Создание нового"), this);
    auto* createRow = new QHBoxLayout(createGroup);
    createRow->addWidget(new QLabel(QStringLiteral("Введите дату"), createGroup));
    createRow->addWidget(date_);
    createRow->addWidget(makeButton("cmdCreate", "Создать", "Создать", &RequestListWindow::create));

    auto* editGroup = new QGroupBox(QStringLiteral("Редактирование существующего"), this);
    auto* editLayout = new QVBoxLayout(editGroup);
    editLayout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton("cmdEdit", "Редактировать", "", &RequestListWindow::edit));
    buttons->addWidget(makeButton("cmdRefresh", "Обновить", "", &RequestListWindow::refresh));
    buttons->addWidget(makeButton("cmdDelete", "Удалить", "Удалить", &RequestListWindow::remove));
    buttons->addWidget(makeButton("cmdFilter", "Фильтр", "Фильтр", &RequestListWindow::filter));
    buttons->addWidget(
        makeButton("cmdClearFilter", "Снять фильтр", "Снять фильтр", &RequestListWindow::clearFilter));
    editLayout->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createGroup);
    layout->addWidget(editGroup, 1);
    fill({});
    date_->setFocus();
}

RequestListWindow::~RequestListWindow() = default;

QPushButton* RequestListWindow::button(const QString& name) const { return findChild<QPushButton*>(name); }

// Rebuilds the whole list, so the earlier selection is lost. Each item is owned by list_ and is
// deleted by the next clear().
void RequestListWindow::fill(text::Date date) {
    list_->clear();
    for (const RequestEntry& entry : requests_.entries(date)) {
        auto* item = new QListWidgetItem(framework::qText(entry.text), list_);
        // The key travels with the item, so the visible text never has to be parsed to find the
        // request.
        item->setData(Qt::UserRole, framework::qText(entry.key));
    }
}

std::optional<text::Date> RequestListWindow::typedDate() const {
    const auto date = text::parseDayMonthYear(framework::utf8(date_->text()));
    if (!date) shell::messages().show(shell::MessageIcon::Exclamation, "Увага!", "Невірна дата!");
    return date;
}

std::string RequestListWindow::chosenKey() const {
    const QListWidgetItem* item = list_->currentItem();
    // Qt can make a row current without selecting it, for instance when the list gains focus.
    // Requiring the selection as well keeps edit() and remove() off a row that the user did not
    // pick; they get an empty key instead.
    return item != nullptr && item->isSelected() ? framework::utf8(item->data(Qt::UserRole).toString())
                                                 : std::string();
}

void RequestListWindow::create() {
    const auto date = typedDate();
    if (!date) return;
    // The callback runs only if an entry came back; true marks the request as new, where edit()
    // passes false.
    if (const auto entry = requests_.create(*date)) open_(true, entry->key, entry->date);
}

void RequestListWindow::edit() {
    // Serves both the button and a double click. The date passed on is the entry's own, not the
    // one in the date box.
    if (const auto entry = requests_.find(chosenKey())) open_(false, entry->key, entry->date);
}

void RequestListWindow::remove() {
    // The list is read again only after a successful removal, under the date now in the box; the
    // focus returns to the list either way.
    if (requests_.remove(chosenKey())) refresh();
    list_->setFocus();
}

void RequestListWindow::refresh() { filter(); }

void RequestListWindow::filter() {
    if (const auto date = typedDate()) fill(*date);
}

void RequestListWindow::clearFilter() {
    date_->setText(QString::fromLatin1(kEmptyDateBox));
    fill({});
}

bool RequestListWindow::eventFilter(QObject* watched, QEvent* event) {
    // Entering the date box brings back the unfiltered list but keeps the typed text, so the
    // filter has to be applied again. The event is not consumed, and the box still receives its
    // focus.
    if (watched == date_ && event->type() == QEvent::FocusIn) fill({});
    return vqform::eventFilter(watched, event);
}

}  // namespace pelt::reports::estimate::ui
