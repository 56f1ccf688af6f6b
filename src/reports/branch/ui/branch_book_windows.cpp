/*
 * Builds three windows that edit branch book tables in a grid, together with the step that adds a
 * row to each. A constructor names its table to BookWindowBase, fills the input boxes, and hands
 * placeGrid the column declarations with a callback that supplies the rows. Each addRow passes the
 * box contents as UTF-8 to a free function that may refuse them. A refusal moves the focus to a
 * box and leaves the grid as it was; success reloads the model and returns the focus to the first
 * box for the next entry.
 */
#include "reports/branch/ui/branch_book_windows.h"

#include <QFormLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "reports/branch/branch_book_rows.h"

namespace pelt::reports::branch::ui {

using framework::GridColumnDecl;

namespace {

// The indicators' formula columns: field, letter and heading words.
constexpr std::array<std::array<const char*, 3>, 11> kIndicatorFormulas = {{
    {"f_sum_plan", "a", "План"},
    {"f_ppyt_vaga", "b", "План, пит. вага"},
    {"f_sum_zvit", "c", "Звіт"},
    {"f_zpyt_vaga", "d", "Звіт, пит. вага"},
    {"f_vp_p", "e", "відх. від плану\n%"},
    {"f_vp_a", "f", "відх. від плану\nабсолют."},
    {"f_vp_v", "j", "відх. від плану\nвідносн."},
    {"f_vr_p", "h", "від попер. року\n%"},
    {"f_vr_a", "k", "від попер. року\nабсолютн."},
    {"f_vr_v", "L", "від попер. року\nвідносн."},
    {"f_zal", "n", "Залишки на кінець зв."},
}};

}  // namespace

// The base opens the table under the stored name given here, and the same name serves as the
// object name below. Boxes are created with the window as parent, so Qt deletes them with it.
CostGroupWindow::CostGroupWindow(std::shared_ptr<db::Container> branch, QWidget* parent)
    : BookWindowBase(std::move(branch), "zatr_gr_spr", parent),
      section_(new QComboBox(this)),
      name_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("zatr_gr_spr"));
    setWindowTitle(QStringLiteral("Довідник - Групи витрат"));
    // The section index travels as item data beside the shown text. addRow reads that number back,
    // so the wording of a section can change without touching what is stored.
    for (int tp = 0; tp < static_cast<int>(kCostSections.size()); ++tp)
        section_->addItem(QString::fromStdString(paddedSection(tp)), tp);
    // Limits typing to 50 characters; an empty name still gets through the box and is left to
    // addCostGroup.
    name_->setMaxLength(50);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Розділ:"), section_);
    boxes->addRow(QStringLiteral("Наименование группы:"), name_);
    layout->addLayout(boxes);
    // The section column has no field of its own: its text is computed from tp, so it cannot be
    // edited in place. The last argument supplies the rows and reads table_ through this, so it
    // sees the current records each time it runs.
    placeGrid(layout,
              {{.field = {},
                .caption = QStringLiteral("Тип"),
                .width = 200,
                .editable = false,
                .text =
                    [](const db::Record& r) {
                        // Rescaling to zero decimals first makes the mantissa the whole number
                        // itself. A 2 held with two decimals has mantissa 200, which would
                        // otherwise be taken as the section index.
                        return paddedSection(static_cast<int>(r["tp"].decimal().rescaled(0).mantissa()));
                    }},
               {.field = "cname", .caption = QStringLiteral("Назва"), .width = 300},
               {.field = "nstr", .caption = QStringLiteral("Код рядка"), .width = 80}},
              [this] { return shownRows(costGroupRows(table_, true)); });
}

// Adding the first item to the combo box makes it current, so a section is selected from the start
// and the name is the box to correct after a refusal.
void CostGroupWindow::addRow() {
    if (!addCostGroup(table_, section_->currentData().toInt(), framework::utf8(name_->text()))) {
        name_->setFocus();
        return;
    }
    // The grid shows the new record only after the model has fetched its rows again.
    model().reload();
    section_->setFocus();
}

namespace {

// The cost kinds' formula columns: field, block, quantity and letter.
constexpr std::array<std::array<const char*, 4>, 10> kCostFormulas = {{
    {"f_psum_all", "План", "Сума витрат всього", "a"},
    {"f_psum_zmin", "План", "Сума змін.витрат", "b"},
    {"f_pproc_zmin", "План", "% змін.витрат", "c"},
    {"f_psum_post", "План", "сума пост.витрат", "d"},
    {"f_pproc_post", "План", "% пост.витрат", "e"},
    {"f_fsum_all", "Факт", "Сума витрат всього", "f"},
    {"f_fsum_zmin", "Факт", "Сума змін.витрат", "j"},
    {"f_fproc_zmin", "Факт", "% змін.витрат", "h"},
    {"f_fsum_post", "Факт", "Сума пост.витрат", "k"},
    {"f_fproc_post", "Факт", "% пост.витрат", "l"},
}};

}  // namespace

// The parameter is moved into the base, so groups_ is opened through the inherited branch_, which
// is already set when the members are initialised. Using the parameter there would dereference an
// empty pointer.
CostKindWindow::CostKindWindow(std::shared_ptr<db::Container> branch, QWidget* parent)
    : BookWindowBase(std::move(branch), "zatr_spr", parent),
      groups_(db::Table::stored(*branch_, "zatr_gr_spr")),
      group_(new QComboBox(this)),
      name_(new QLineEdit(this)),
      number_(new QLineEdit(this)),
      isGroup_(new QCheckBox(QStringLiteral("Группа:"), this)) {
    setObjectName(QStringLiteral("zatr_spr"));
    setWindowTitle(QStringLiteral("Довідник - Види витрат"));
    // The shown text and the group's key are kept apart: the key goes into the item data, and
    // addRow passes on the key, not the text.
    for (const auto& [shown, key] : costGroupChoices(groups_))
        group_->addItem(QString::fromStdString(shown), QString::fromStdString(key));
    number_->setMaxLength(3);
    // The pattern must match the whole text and admits digits, spaces, plus and minus. The star
    // also accepts an empty box, so a missing number is not stopped here. The box owns the
    // validator.
    number_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 +-]*"), number_));
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Выберете тип:"), group_);
    boxes->addRow(QStringLiteral("Наименование группы:"), name_);
    boxes->addRow(QStringLiteral("Номер строки:"), number_);
    boxes->addRow(QString(), isGroup_);
    layout->addLayout(boxes);
    // Only the opening of the legend; the column loop below appends one entry per formula column.
    QString legend = QStringLiteral(
        "Заповнення формул: формат формули:\n(літера для колонки)НОМЕР СТРОКИ +(-, *, "
        "\\)..., наприклад a1*c10-iif(k2==0,0,d7/k2)\n");
    // Finds the group of a cost kind by key and returns from the first match, giving the section
    // text, a bar and the group name. A kind whose key finds no group gets an empty cell. The
    // lookup runs a fetch for each call, and it depends on groups_ living as long as the window.
    const auto groupText = [this](const db::Record& r) {
        for (const auto& g : groups_.fetch({.where = "pkey = :pkey", .params = {{"pkey", r["zatr_gr"]}}}))
            return paddedSection(static_cast<int>(g["tp"].decimal().rescaled(0).mantissa())) + "|" +
                   std::string(g["cname"].text());
        return std::string();
    };
    std::vector<GridColumnDecl> columns = {
        {.field = "np", .caption = QStringLiteral("№ з\\п"), .width = 50},
        {.field = {}, .caption = QStringLiteral("Тип"), .width = 220, .editable = false, .text = groupText},
        {.field = "nstr", .caption = QStringLiteral("Код рядка"), .width = 60, .editable = false},
        {.field = "cname", .caption = QStringLiteral("Наименование"), .width = 260, .editable = false},
        {.field = {},
         .caption = QStringLiteral("Группа"),
         .width = 50,
         .editable = false,
         .text = [](const db::Record& r) { return std::string(r["is_group"].logical() ? "Да" : "Нет"); }},
        {.field = "lbold", .caption = QStringLiteral("Жирным"), .width = 50, .checkBox = true}};
    // Counts from 1, because the number is printed in the legend and also decides where the commas
    // stop.
    int column = 1;
    // One table entry feeds both the grid column and the legend, so the letter in a heading and
    // the letter in the legend cannot differ. The first entry gives a four-line heading: Формула,
    // План, Сума витрат всього, a.
    for (const auto& [field, block, quantity, letter] : kCostFormulas) {
        columns.push_back({.field = field,
                           .caption = QStringLiteral("Формула\n") + QString::fromUtf8(block) + '\n' +
                                      QString::fromUtf8(quantity) + '\n' + QString::fromUtf8(letter),
                           .width = 120});
        // Column 1 appends "1-літера a, " and column 10 appends "10-літера l" with no comma. The
        // 10 here is the size of kCostFormulas and has to change with it.
        legend += QStringLiteral("%1-літера %2%3")
                      .arg(column)
                      .arg(QString::fromUtf8(letter))
                      .arg(column < 10 ? ", " : "");
        ++column;
    }
    // The label copies the text, so it is created only after the loop has completed the legend.
    layout->addWidget(new QLabel(legend, this));
    // Rows come sorted by row number, with marked records included so that they can still be seen
    // and restored. The last callback singles out the group rows by their flag.
    placeGrid(
        layout, std::move(columns),
        [this] { return shownRows(table_.fetch({.order = "nstr", .withDeleted = true})); }, "Добавить",
        "Удалить", [](const db::Record& r) { return r["is_group"].logical(); });
}

// With no groups in the book the combo box has no current item, and its data converts to an empty
// key. Whatever the reason for a refusal, the focus goes to the number.
void CostKindWindow::addRow() {
    if (!addCostKind(table_, framework::utf8(number_->text()), framework::utf8(name_->text()),
                     framework::utf8(group_->currentData().toString()), isGroup_->isChecked())) {
        number_->setFocus();
        return;
    }
    model().reload();
    group_->setFocus();
}

// Unlike the other two windows, this one computes no column text: each column is bound to a stored
// field, and none is declared read-only.
IndicatorBookWindow::IndicatorBookWindow(std::shared_ptr<db::Container> branch, QWidget* parent)
    : BookWindowBase(std::move(branch), "tep_spr", parent),
      number_(new QLineEdit(this)),
      name_(new QLineEdit(this)),
      section_(new QComboBox(this)) {
    setObjectName(QStringLiteral("tep_spr"));
    setWindowTitle(QStringLiteral("Довідник техніко-економічних показників"));
    std::vector<GridColumnDecl> columns = {
        {.field = "nstr", .caption = QStringLiteral("№"), .width = 50},
        {.field = "kod", .caption = QStringLiteral("Код"), .width = 60},
        {.field = "cname", .caption = QStringLiteral("Найменування"), .width = 300},
        {.field = "edizm", .caption = QStringLiteral("Од. вим."), .width = 70},
        {.field = "tp", .caption = QStringLiteral("Розділ"), .width = 60}};
    // The letter goes on the last line of the heading, below words that may already span two
    // lines: the fifth entry reads "відх. від плану", "%", "e".
    for (const auto& [field, letter, words] : kIndicatorFormulas)
        columns.push_back(
            {.field = field,
             .caption = QString::fromUtf8(words) + QStringLiteral("\n") + QString::fromUtf8(letter),
             .width = 120});
    number_->setMaxLength(4);
    number_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9 +-]*"), number_));
    name_->setMaxLength(254);
    for (const char* item : {"", "1 Розділ", "2 Розділ", "3 Розділ"})
        section_->addItem(QString::fromUtf8(item));
    // Adding the first item made it current, so the selection is cleared here. Until the user
    // picks a section, currentText() is empty and addRow passes that on.
    section_->setCurrentIndex(-1);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("№ п/п"), number_);
    boxes->addRow(QStringLiteral("Найменування"), name_);
    boxes->addRow(QStringLiteral("Розділ"), section_);
    layout->addLayout(boxes);
    layout->addWidget(new QLabel(
        QStringLiteral(
            "Заповнення формул: формат формули:\n(літера для колонки)НОМЕР СТРОКИ +(-, *, \\)..., "
            "наприклад a1 + b2 - c3 * iif(d1==0,0,k7/d1)\nКолонка Факт поп. року - x; Факт, пит. вага, % -y"),
        this));
    // No order is requested, so the rows appear as the table returns them, marked ones included.
    placeGrid(
        layout, std::move(columns), [this] { return table_.fetch({.withDeleted = true}); }, "Додати", "");
}

// The section is passed as its shown text, not as an index, so the item wording above is part of
// what addIndicator receives.
void IndicatorBookWindow::addRow() {
    const auto added = addIndicator(table_, framework::utf8(number_->text()), framework::utf8(name_->text()),
                                    framework::utf8(section_->currentText()));
    // An empty recno means nothing was added; focus then says which box to correct, and any value
    // other than Number leads to the name.
    if (!added.recno) {
        (added.focus == MissingBox::Number ? number_ : name_)->setFocus();
        return;
    }
    model().reload();
    number_->setFocus();
}

}  // namespace pelt::reports::branch::ui
