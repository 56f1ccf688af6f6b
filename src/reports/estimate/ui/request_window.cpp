/*
 * Builds the three-page form of one cash request and keeps it in step with the request object
 * behind it. Boxes copy each text change into request_, and grids edit its row vectors directly,
 * so the widgets hold no separate state to collect. Leaving a page or a section grid calls the
 * matching leave method of request_; closing or applying goes through writeBack(), which acts
 * once. Operations that change rows behind a model are followed by a reload of that model.
 */
#include "reports/estimate/ui/request_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "reports/estimate/gotivka_print.h"
#include "reports/estimate/request_tables.h"
#include "reports/estimate/ui/estimate_printing.h"
#include "reports/estimate/ui/request_grid_model.h"
#include "shell/core/app_state.h"

namespace pelt::reports::estimate::ui {

namespace {

using framework::qText;

// One heading for each of the 13 columns made by sectionColumns(). The space after a hyphen inside
// a word gives the header a place to wrap in a column 70 pixels wide.
const char* const kSectionHeads[] = {"№",
                                     "показники",
                                     "сума",
                                     "разом",
                                     "пода- ток з фіз.осіб",
                                     "до Пенс. фонду України",
                                     "до Фонду загальн. держ. соц. страх. на випадок безробіття",
                                     "до Фонду соц. страх. у зв'язку з тимчас. втратою працездатності",
                                     "проф- спілкові внески",
                                     "інші утри- мання",
                                     "виплата в міжроз- рахун. період",
                                     "сума до виплати готів- ки",
                                     "пере- рахуван- ня на вклад- ні рахун- ки"};

// Column 1 shows the field named by `number`; the others join the prefix with c - 1. With "nomer1"
// and 'n', column 2 is n1 and column 13 is n12. Column 2 is wider because it holds the row's
// description.
std::vector<RequestColumn> sectionColumns(const char* number, char prefix, bool headed) {
    std::vector<RequestColumn> out;
    for (int c = 1; c <= 13; ++c) {
        const std::string field = c == 1 ? std::string(number) : prefix + std::to_string(c - 1);
        out.push_back({field, headed ? qText(kSectionHeads[c - 1]) : QString(), c == 2 ? 220 : 70});
    }
    return out;
}

std::vector<RequestColumn> sectionThreeColumns() {
    const char* heads[] = {"№",
                           "Показники",
                           "Сума нарахованої заробітної плати",
                           "До пенсійного фонду України",
                           "державного соц. страх. на випадок безробіття",
                           "До фонду соц. страх. у зв'язку з тимчас. втратою працездатності",
                           "До фонду соц. страх. від нещасних випадків на виробництві та проф. захворювань",
                           "Інші нарахування"};
    std::vector<RequestColumn> out;
    // The numbering is shifted by one as in sectionColumns(): column 2 reads k1 and column 8 reads
    // k7. The bound must match the length of heads.
    for (int c = 1; c <= 8; ++c)
        out.push_back(
            {c == 1 ? "nomer3" : "k" + std::to_string(c - 1), qText(heads[c - 1]), c == 2 ? 260 : 110});
    return out;
}

std::vector<RequestColumn> expenseColumns() {
    return {{"nomer4", QStringLiteral("№"), 45},
            {"m1", QStringLiteral("Назва видатків"), 370},
            {"m2", QStringLiteral("КЕКВ"), 100},
            {"m3", QStringLiteral("Готівка до виплати"), 212},
            {"m4", QStringLiteral("Сума до перерахування на вкладні рахунки"), 210}};
}

// QLabel detects rich text by itself, so a caption may carry markup such as the bold title of page
// one.
QLabel* caption(QWidget* page, const char* text) {
    auto* label = new QLabel(qText(text), page);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// books_ has to be initialised before request_, which is built from it. The pages come last, as
// their boxes read starting texts from request_ and their grids bind to its rows.
RequestWindow::RequestWindow(std::unique_ptr<RequestBooks> books, bool newrec, std::string key,
                             text::Date date, QWidget* parent)
    : vqform(parent), books_(std::move(books)), request_(*books_, newrec, std::move(key), date) {
    setObjectName(QStringLiteral("vudacha"));
    setWindowTitle(QStringLiteral("Заявка на выдачу налички"));
    pages_ = new QTabWidget(this);
    pages_->addTab(pageOne(), QStringLiteral("1"));
    pages_->addTab(pageTwo(), QStringLiteral("2"));
    pages_->addTab(pageThree(), QStringLiteral("3"));
    pages_->setStyleSheet(QStringLiteral("QTabBar::tab:selected { font-weight: bold; }"));
    // Connected only after the tabs are added, because adding the first tab already emits
    // currentChanged. The signal carries the new index, so currentPage_ remembers the page being
    // left: going from tab 0 to tab 2 calls leavePage(0) and then stores 2.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        leavePage(currentPage_);
        currentPage_ = index;
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
}

RequestWindow::~RequestWindow() = default;

QLineEdit* RequestWindow::addBox(QWidget* page, const char* prefix, RequestBoxes& boxes,
                                 const std::string& field) {
    auto* edit = new QLineEdit(qText(boxes[field]), page);
    edit->setObjectName(qText(field));
    if (isYearBox(field)) {
        // The length limit and the validator together admit at most four digits; an empty box or a
        // shorter number can still be typed.
        edit->setMaxLength(4);
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), edit));
        edit->setToolTip(QStringLiteral("Рік чотирма цифрами"));
    }
    // Connected after the starting text is set, so building the box writes nothing back. The
    // lambda holds `boxes` by reference, which is why it must belong to request_ and not be a
    // local copy, while the field name is copied.
    connect(edit, &QLineEdit::textChanged, this,
            [&boxes, field](const QString& text) { boxes[field] = framework::utf8(text); });
    // The page prefix keeps equal field names apart: "mesaz" and "god" occur on pages one and two.
    // Their object names are the bare field and so are not unique in the window.
    boxes_[std::string(prefix) + ":" + field] = edit;
    return edit;
}

QTableView* RequestWindow::addGrid(QWidget* page, RequestGridModel* model) {
    auto* grid = new QTableView(page);
    grid->setModel(model);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Widths come from the model's column descriptions, so the model must have its columns before
    // it is passed in.
    for (int c = 0; c < model->columnCount(); ++c) grid->setColumnWidth(c, model->column(c).width);
    // Lets eventFilter() notice when the grid loses the focus.
    grid->installEventFilter(this);
    return grid;
}

QWidget* RequestWindow::pageOne() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    RequestBoxes& boxes = request_.pageOne();
    int row = 0;
    // Places caption, box and trailing note in one grid row and advances `row`. Rows laid out by
    // hand below share that counter, so each must advance it exactly once, in its last use.
    const auto line = [&](const char* before, const std::string& field, const char* after = "") {
        grid->addWidget(caption(page, before), row, 0);
        grid->addWidget(addBox(page, "p1", boxes, field), row, 1);
        grid->addWidget(caption(page, after), row, 2);
        ++row;
    };
    line("", "udk", "(найменування органу Державного казначейства України)");
    line("№ чека", "n_check");
    auto* dateCells = new QHBoxLayout;
    // Eight separate boxes, bound to the fields d_1 to d_8, share one grid cell through this
    // layout.
    for (int d = 1; d <= 8; ++d) dateCells->addWidget(addBox(page, "p1", boxes, "d_" + std::to_string(d)));
    grid->addWidget(caption(page, "дата отримання готівки"), row, 0);
    grid->addLayout(dateCells, row++, 1);
    line("№ рахунку групи 257", "n_rach_group");
    grid->addWidget(
        caption(page, "<b>ЗАЯВКА</b><br><b>НА ВИДАЧУ ГОТІВКИ ТА ПЕРЕРАХУВАННЯ КОШТІВ НА ВКЛАДНІ РАХУНКИ</b>"),
        row++, 0, 1, 3, Qt::AlignCenter);
    auto* dateLine = new QHBoxLayout;
    dateLine->addWidget(caption(page, "\""));
    dateLine->addWidget(addBox(page, "p1", boxes, "den"));
    dateLine->addWidget(caption(page, "\""));
    dateLine->addWidget(addBox(page, "p1", boxes, "mesaz"));
    dateLine->addWidget(addBox(page, "p1", boxes, "god"));
    dateLine->addWidget(caption(page, "р."));
    grid->addLayout(dateLine, row++, 1);
    line("", "rozporadnik", "(найменування розпорядника бюджетних коштів)");
    line("", "nomer_k", "(номер реєстраційного/спеціального реєстраційного рахунку, КПКВ)");
    line("просить погодити(необхідне підкреслити): 1) перерахування коштів)", "meta",
         "(мета, суми в розрізі кодів економічної класифікації видатків)");
    line("перерахувати кошти в сумі", "pererah_s", "(писати словами)");
    line("2) видачу готівки", "gotivka_v");
    line("", "meta_v", "(мета, суми в розрізі кодів економічної класифікації видатків)");
    line("видати чек на суму", "check_v", "(писати словами)");
    line("на ім'я", "fio", "(прізвище, ім'я, по батькові, зразок підпису, посада)");
    grid->addWidget(caption(page, "дані паспорта (посвідчення- для війскових)"), row++, 0, 1, 3);
    line("серія", "passport_s");
    line("№", "passport_n");
    line("від", "passport_d");
    line(", виданий", "passport_v");
    line("Прострочена заборгованність із заробітної плати на 01", "zaborg_m",
         "(місяця, за який проводится рахунок)");
    line("рік", "zaborg_g");
    line("*", "zaborg_s", "(сума)");
    // `row` now stands one past the last used row, so spare height gathers below the form instead
    // of spreading its lines.
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* RequestWindow::pageTwo() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* title = new QHBoxLayout;
    title->addWidget(caption(page, "I. Розрахункова відомість із заробітної плати за"));
    title->addWidget(addBox(page, "p2", request_.pageTwo(), "mesaz"));
    title->addWidget(caption(page, "місяць"));
    title->addWidget(addBox(page, "p2", request_.pageTwo(), "god"));
    title->addWidget(caption(page, "р. (грн.)"));
    layout->addLayout(title);
    layout->addWidget(caption(page, "нараховано за місяць (колонки 2-3), утримано (колонки 4-11)"));
    // The model edits the vector inside request_ itself. Each field named by sectionColumns() is
    // looked up in the declaration passed here, so the two must agree.
    modelOne_ = new RequestGridModel(books_->vuz2->decl(), request_.sectionOne(),
                                     sectionColumns("nomer1", 'n', true), this);
    gridOne_ = addGrid(page, modelOne_);
    layout->addWidget(gridOne_, 3);
    layout->addWidget(caption(page, "II.  Погашення  простроченої заборгованості із заробітної плати"));
    modelTwo_ = new RequestGridModel(books_->vuz1->decl(), request_.sectionTwo(),
                                     sectionColumns("nomer2", 's', false), this);
    gridTwo_ = addGrid(page, modelTwo_);
    // This section has no headings of its own; its columns have the same widths as those of the
    // grid above and follow the same order.
    gridTwo_->horizontalHeader()->hide();
    layout->addWidget(gridTwo_, 1);
    auto* check = new QPushButton(QStringLiteral("+"), page);
    check->setObjectName(QStringLiteral("cmdCheck1"));
    check->setToolTip(QStringLiteral("Перевірка даних"));
    connect(check, &QPushButton::clicked, this, &RequestWindow::checkSectionOne);
    layout->addWidget(check, 0, Qt::AlignLeft);
    return page;
}

QWidget* RequestWindow::pageThree() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(caption(page, "III.  Нарахування на заробітну плату"));
    modelThree_ =
        new RequestGridModel(books_->vuz3->decl(), request_.sectionThree(), sectionThreeColumns(), this);
    gridThree_ = addGrid(page, modelThree_);
    layout->addWidget(gridThree_, 1);
    RequestBoxes& boxes = request_.pageThree();
    auto* fields = new QGridLayout;
    int row = 0;
    // Takes a list of field names, so one sentence can have several boxes in a row, such as month,
    // year and sum.
    const auto line = [&](const char* before, std::initializer_list<const char*> names, const char* after) {
        fields->addWidget(caption(page, before), row, 0);
        auto* boxRow = new QHBoxLayout;
        for (const char* n : names) boxRow->addWidget(addBox(page, "p3", boxes, n));
        fields->addLayout(boxRow, row, 1);
        fields->addWidget(caption(page, after), row, 2);
        ++row;
    };
    line(
        "Суми за нарахованою заробітною платою, утриманням і нарахуванням відповідають аналітичним і "
        "синтетичним даним у бухгалтерських регістрах",
        {"fio1"}, "(підпис, ініціали, прізвищевідповідальної особи - розпорядника бюджетних коштів)");
    line("Заборгованість із заробітної плати на 01 (місяць, рік) становить (відсутня)*",
         {"z_m", "z_g", "z_s"}, "(місяць, який слідує за розрахунковим періодом)");
    line(
        "Заборгованість за платежами, утриманими та нарахованими на заробітну плату до бюджетів та фондів, "
        "на 01 "
        "(місяць, рік) становить (відсутня)*",
        {"z_m1", "z_g1", "z_s1"}, "(сума)");
    layout->addLayout(fields);
    layout->addWidget(caption(page, "* Заповнюєтьсялише при кінцевому розрахунку за звітній період."));
    layout->addWidget(caption(page, "(грн.)"));
    modelExpenses_ = new RequestGridModel(books_->vuz4->decl(), request_.expenses(), expenseColumns(), this);
    gridExpenses_ = addGrid(page, modelExpenses_);
    layout->addWidget(gridExpenses_, 1);
    auto* buttons = new QHBoxLayout;
    // The button's object name is what button() finds it by, and its slot is a member called on
    // this window.
    const auto add = [this, page, buttons](const char* name, const char* text, const char* tip, auto slot) {
        auto* b = new QPushButton(qText(text), page);
        b->setObjectName(qText(name));
        b->setToolTip(qText(tip));
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    add("cmdCheck3", "+", "Перевірка даних", &RequestWindow::checkSectionThree);
    add("cmdAddLine", "__", "додати строку", &RequestWindow::addExpenseLine);
    add("cmdPrint", "Печать", "Печать", &RequestWindow::print);
    add("cmdApply", "Применить", "Применить", &RequestWindow::applyAndClose);
    buttons->addStretch();
    layout->addLayout(buttons);
    return page;
}

// The name includes the page prefix; an unknown name gives nullptr rather than creating an entry.
QLineEdit* RequestWindow::box(const std::string& name) const {
    const auto found = boxes_.find(name);
    return found == boxes_.end() ? nullptr : found->second;
}

QPushButton* RequestWindow::button(const QString& name) const { return findChild<QPushButton*>(name); }

bool RequestWindow::eventFilter(QObject* watched, QEvent* event) {
    // FocusOut also arrives when a cell editor opens or the window is deactivated, so these leave
    // calls may run many times in one visit to a grid. The event then goes on to the base class
    // unchanged.
    if (event->type() == QEvent::FocusOut) {
        if (watched == gridOne_) request_.leaveSectionOneGrid();
        if (watched == gridTwo_) request_.leaveSectionTwoGrid();
        if (watched == gridThree_) request_.leaveSectionThreeGrid();
    }
    return vqform::eventFilter(watched, event);
}

// Expects the index of the page being left, not the one being opened; any other index does
// nothing.
void RequestWindow::leavePage(int index) {
    if (index == 0) request_.leavePageOne();
    if (index == 1) request_.leavePageTwo();
    if (index == 2) request_.leavePageThree();
}

void RequestWindow::checkSectionOne() {
    request_.checkSectionOne();
    // The check works on request_, outside the model, so the view is told to read the rows again.
    modelOne_->reload();
}

void RequestWindow::checkSectionThree() { request_.checkSectionThree(); }

void RequestWindow::addExpenseLine() {
    request_.addExpenseLine();
    // The line is added without the model's insert notifications; without the reset the view would
    // go on using its old row count.
    modelExpenses_->reload();
}

void RequestWindow::print() {
    // The print job gets the books and the request key, not the boxes, so page three, where the
    // print button sits, is written first. Pages one and two had their leave calls when the user
    // moved off them.
    request_.leavePageThree();
    previewPrint(gotivkaPrintJob(*books_, request_.key(), readRequisit(shell::appState().lcfileini)), this);
}

void RequestWindow::writeBack() {
    // Applying and closing both lead here. The flag is set before apply(), so a close event that
    // follows, or arrives during the call, does not write the request a second time.
    if (written_) return;
    written_ = true;
    request_.apply();
}

void RequestWindow::applyAndClose() {
    // The write comes before the release, while the window and its request are still in use.
    writeBack();
    release();
}

// Writes before the base class handles the event. After applyAndClose() the write is skipped, as
// written_ is already set.
void RequestWindow::closeEvent(QCloseEvent* event) {
    // Esc and the close box keep what was typed, as "Применить" does.
    writeBack();
    vqform::closeEvent(event);
}

}  // namespace pelt::reports::estimate::ui
