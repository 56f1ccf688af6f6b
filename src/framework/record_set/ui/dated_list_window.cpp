/*
 * Lets the user create, open and delete dated documents from a list that shows dates and carries
 * keys. Button clicks read the boxes or the chosen line, report a refusal in a message, and
 * otherwise call the functions handed in as actions. The window reads the record set itself for
 * the list and the delete question, but leaves creating and deleting to those actions. The set is
 * held by reference and must outlive the window. After a successful create and after a delete
 * attempt the list is read again.
 */
#include "framework/record_set/ui/dated_list_window.h"

#include <QDate>
#include <QGridLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/record_set/ui/part_window.h"
#include "shell/core/messages.h"

namespace pelt::framework::record_set {
namespace {

vqtextbox* dateBox(QWidget* parent) {
    auto* box = new vqtextbox(parent);
    // In a Qt mask N admits letters as well as digits, so the mask fixes the shape alone and
    // boxDate still has to judge the text.
    box->setInputMask(QStringLiteral("NN/NN/NNNN"));
    box->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    return box;
}

void say(const std::string& text, shell::MessageIcon icon = shell::MessageIcon::Information,
         const char* title = "Сообщение") {
    shell::messages().show(icon, title, text);
}

}  // namespace

DatedListWindow::DatedListWindow(DatedListDecl decl, RecordSet& documents, DatedListActions actions,
                                 QWidget* parent)
    : vqform(parent), decl_(std::move(decl)), documents_(documents), actions_(std::move(actions)) {
    setWindowTitle(qText(decl_.caption));
    setAutoCenter(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(labelOf<vqlabeltitle>(QStringLiteral("Создание нового"), this), 0, 0, 1, 3);
    txtDate = dateBox(this);
    // With a single date txtDate2 stays null, and create uses that to tell the two forms apart.
    if (decl_.twoDates) {
        grid->addWidget(labelOf<vqlabel>(QStringLiteral("С"), this), 1, 0);
        grid->addWidget(txtDate, 1, 1);
        txtDate2 = dateBox(this);
        grid->addWidget(labelOf<vqlabel>(QStringLiteral("По"), this), 2, 0);
        grid->addWidget(txtDate2, 2, 1);
    } else {
        grid->addWidget(txtDate, 1, 0, 1, 2);
    }
    cmdCreate = new vqcommandbutton(QStringLiteral("Создать"), this);
    grid->addWidget(cmdCreate, 1, 2);
    grid->addWidget(labelOf<vqlabeltitle>(QStringLiteral("Редактирование существующего"), this), 3, 0, 1, 3);
    lstRepList = new vqlistbox(this);
    grid->addWidget(lstRepList, 4, 0, 1, 3);
    cmdEdit = new vqcommandbutton(QStringLiteral("Редактировать"), this);
    cmdRefresh = new vqcommandbutton(QStringLiteral("Обновить"), this);
    cmdDel = new vqcommandbutton(QStringLiteral("Удалить"), this);
    cmdDel->setToolTip(QStringLiteral("Удалить"));
    grid->addWidget(cmdEdit, 5, 0);
    grid->addWidget(cmdRefresh, 5, 1);
    grid->addWidget(cmdDel, 5, 2);
    cmdCreate->setAction([this] { create(); });
    cmdEdit->setAction([this] { edit(); });
    cmdRefresh->setAction([this] { refresh(); });
    cmdDel->setAction([this] { remove(); });
    connect(lstRepList, &QListWidget::itemDoubleClicked, this, [this] { edit(); });
    // Fills the list at once, so the window opens with the documents already there.
    refresh();
}

void DatedListWindow::refresh() {
    lstRepList->clear();
    for (const ListLine& line : documents_.list()) {
        auto* item = new QListWidgetItem(qText(line.date), lstRepList);
        // The key travels hidden with the line. Two documents of one date look the same, yet edit
        // and remove still reach the one chosen.
        item->setData(Qt::UserRole, qText(line.key));
    }
}

std::optional<std::string> DatedListWindow::chosen() const {
    const QListWidgetItem* item = lstRepList->currentItem();
    if (item == nullptr) return std::nullopt;
    return utf8(item->data(Qt::UserRole).toString());
}

std::variant<text::Date, std::string> DatedListWindow::date(const vqtextbox& box) const {
    auto d = boxDate(utf8(box.text()));
    // The declaration's own wording replaces the refusal of a malformed date. The message for an
    // empty box is kept, so the user can tell the two cases apart.
    if (std::holds_alternative<std::string>(d) && !decl_.badDate.empty() &&
        std::get<std::string>(d) != kNoDate)
        d = decl_.badDate;
    return d;
}

void DatedListWindow::create() {
    const auto from = date(*txtDate);
    if (const auto* refusal = std::get_if<std::string>(&from)) {
        say(*refusal);
        txtDate->setFocus();
        return;
    }
    // With one box both ends of the period are the same date; a second box replaces the end.
    text::Date to = std::get<text::Date>(from);
    if (txtDate2) {
        const auto second = date(*txtDate2);
        if (const auto* refusal = std::get_if<std::string>(&second)) {
            say(*refusal);
            txtDate2->setFocus();
            return;
        }
        to = std::get<text::Date>(second);
    }
    // When the action reports a refused write, the window stays open with the dates as typed,
    // ready for another try.
    if (!actions_.create(std::get<text::Date>(from), to)) return;
    refresh();
    if (decl_.hideOnCreate) hideWindow(*this);
}

void DatedListWindow::edit() {
    const auto key = chosen();
    if (!key) {
        say(decl_.noEditChoice);
        return;
    }
    actions_.edit(*key);
}

void DatedListWindow::remove() {
    const auto key = chosen();
    if (!key) {
        // An empty text makes a delete without a choice pass silently, unlike edit, which shows
        // its message regardless.
        if (!decl_.noDeleteChoice.empty()) say(decl_.noDeleteChoice);
        return;
    }
    // The list may be older than the table. A document marked deleted since the last refresh is no
    // longer found, and the click then does nothing.
    const auto recno = documents_.find(*key);
    if (!recno) return;
    const std::string date = text::toDayMonthYear(recordDate(documents_.record(*recno)));
    // With dateInQuestion set, a question "Удалить отчет за " and a document of 1 April 2026 give
    // "Удалить отчет за 01/04/2026?". Otherwise the text is shown as declared, with no question
    // mark added.
    const std::string question =
        decl_.dateInQuestion ? decl_.deleteQuestion + date + "?" : decl_.deleteQuestion;
    if (!shell::messages().ask(decl_.deleteTitle, question)) return;
    const bool removed = actions_.remove(*key);
    // Read again even after a refused delete, so the list shows what the table holds; the closing
    // message needs a delete that succeeded.
    refresh();
    if (removed && !decl_.deletedMessage.empty())
        say(decl_.deletedMessage, shell::MessageIcon::Exclamation, "Внимание!");
}

}  // namespace pelt::framework::record_set
