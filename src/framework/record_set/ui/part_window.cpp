#include "framework/record_set/ui/part_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QVBoxLayout>

#include "framework/base/cell_text.h"
#include "framework/base/ui/qt_text.h"
#include "platform/db/db_error.h"
#include "shell/core/messages.h"

namespace pelt::framework::record_set {
namespace {

// Amounts with the field's two decimals; -1 is a value like any other.
constexpr CellRule kFundCells{.fieldDecimals = true, .withTime = false, .trimText = true};

}  // namespace

void hideWindow(QWidget& window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) frame->hide();
    window.hide();
}

bool written(const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Сообщение",
                               std::string("Звіт не записано: ") + e.what());
        return false;
    }
}

void keepOpen(QWidget& window, QCloseEvent& event, bool ending) {
    if (ending) {
        event.accept();
        return;
    }
    event.ignore();
    hideWindow(window);
}

PartWindow::PartWindow(const PartDecl& part, const db::TableDecl& table, Buttons layout, QWidget* parent)
    : vqform(parent), table_(table) {
    setWindowTitle(qText(part.caption));
    setEscCloses(false);
    const bool first = layout.index == 0, last = layout.index + 1 == layout.count, paged = layout.count > 2;
    auto* outer = new QVBoxLayout(this);
    outer_ = outer;
    auto* buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    for (auto [button, caption] : {std::pair{&cmdRep, "Звіт"}, {&cmdClose, "Закрыть"}, {&cmdSum, "+"}}) {
        *button = new vqcommandbutton(qText(caption), this);
        buttons->addWidget(*button);
    }
    cmdSum->setToolTip(QStringLiteral("Підсумувати"));
    const auto add = [&](vqcommandbutton*& button, const char* caption, const char* tip = "") {
        button = new vqcommandbutton(qText(caption), this);
        button->setToolTip(qText(tip));
        buttons->addWidget(button);
    };
    if (layout.minus) add(cmdMinus, "-", "Відняти");
    if (paged) {
        for (std::size_t i = 0; i < layout.count; ++i) {
            pages.push_back(nullptr);
            add(pages.back(), (std::to_string(i + 1) + "стр").c_str());
            pages.back()->setEnabled(i != layout.index);
        }
    } else {
        if (!first) add(cmdBack, "<< Назад");
        if (!last) add(cmdNext, "Далее >>");
    }
    if (first) {
        add(cmdImport, "Взяти из Ворлен-Бухгалтерии");
        add(cmdRound, "Округлить", "Округлить");
        if (layout.roundSome) add(cmdRoundSome, "Округлить розділ II", "Округлить");
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* page = new QWidget(scroll);
    auto* grid = new QGridLayout(page);
    std::string section = "\x01";
    int row = 0;
    for (const Box& b : part.boxes) {
        if (b.section != section) {
            section = b.section;
            if (!section.empty())
                grid->addWidget(labelOf<vqlabeltitle>(qText(section), page), row++, 0, 1, 3);
        }
        auto* number = labelOf<vqlabel>(qText(b.row), page);
        auto* caption = labelOf<vqlabel>(qText(b.caption), page);
        grid->addWidget(number, row, 0);
        grid->addWidget(caption, row, 1);
        captions_[b.field] = {number, caption};
        auto* edit = new vqtextbox(page);
        edit->setObjectName(qText(b.field));
        edit->setReadOnly(b.readOnly);
        grid->addWidget(edit, row++, 2);
        boxes_[b.field] = edit;
        connect(edit, &QLineEdit::editingFinished, this, [this, field = b.field] { leave(field); });
    }
    scroll->setWidget(page);
}

void PartWindow::setBoxVisible(const std::string& field, bool visible) {
    if (vqtextbox* edit = box(field)) edit->setVisible(visible);
    for (QWidget* caption : captions_[field]) caption->setVisible(visible);
}

void PartWindow::addBelow(QWidget* widget) { outer_->addWidget(widget); }

vqtextbox* PartWindow::box(const std::string& field) const {
    const auto found = boxes_.find(field);
    return found == boxes_.end() ? nullptr : found->second;
}

void PartWindow::showRecord(RecordSet& set, std::optional<std::int64_t> recno) {
    set_ = &set;
    recno_ = recno;
    const std::optional<db::Record> record = recno ? set.table().get(*recno) : std::nullopt;
    for (auto& [field, edit] : boxes_) {
        edit->setEnabled(record.has_value());
        edit->setText(record ? qText(cellText(table_.field(field), (*record)[field], kFundCells))
                             : QString());
        edit->setModified(false);
    }
}

void PartWindow::leave(const std::string& field) {
    vqtextbox* edit = boxes_.at(field);
    if (!set_ || !recno_ || !edit->isModified() || edit->isReadOnly()) return;
    const db::FieldDecl& decl = table_.field(field);
    const auto value = parseCell(decl, utf8(edit->text()), kFundCells);
    if (!value) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Сообщение",
                               "Невірне значення: " + utf8(edit->text()));
        showRecord(*set_, recno_);
        return;
    }
    // A refused write keeps the text in the box, marked changed, so that leaving the box again retries it.
    if (!written([&] { set_->writeCell(*recno_, field, *value); })) return;
    edit->setText(qText(cellText(decl, *value, kFundCells)));
    edit->setModified(false);
}

void PartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        cmdClose->click();
    else
        vqform::keyPressEvent(event);
}

void PartWindow::closeEvent(QCloseEvent* event) { keepOpen(*this, *event, ending_); }

}  // namespace pelt::framework::record_set
