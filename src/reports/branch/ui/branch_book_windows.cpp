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

CostGroupWindow::CostGroupWindow(std::shared_ptr<db::Container> branch, QWidget* parent)
    : BookWindowBase(std::move(branch), "zatr_gr_spr", parent),
      section_(new QComboBox(this)),
      name_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("zatr_gr_spr"));
    setWindowTitle(QStringLiteral("Довідник - Групи витрат"));
    for (int tp = 0; tp < static_cast<int>(kCostSections.size()); ++tp)
        section_->addItem(QString::fromStdString(paddedSection(tp)), tp);
    name_->setMaxLength(50);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Розділ:"), section_);
    boxes->addRow(QStringLiteral("Наименование группы:"), name_);
    layout->addLayout(boxes);
    placeGrid(layout,
              {{.field = {},
                .caption = QStringLiteral("Тип"),
                .width = 200,
                .editable = false,
                .text =
                    [](const db::Record& r) {
                        return paddedSection(static_cast<int>(r["tp"].decimal().rescaled(0).mantissa()));
                    }},
               {.field = "cname", .caption = QStringLiteral("Назва"), .width = 300},
               {.field = "nstr", .caption = QStringLiteral("Код рядка"), .width = 80}},
              [this] { return costGroupRows(table_); });
}

void CostGroupWindow::addRow() {
    if (!addCostGroup(table_, section_->currentData().toInt(), framework::utf8(name_->text()))) {
        name_->setFocus();
        return;
    }
    model().reload();
    section_->setFocus();
}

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
    placeGrid(
        layout, std::move(columns), [this] { return table_.fetch({.withDeleted = true}); }, "Додати", "");
}

void IndicatorBookWindow::addRow() {
    const auto added = addIndicator(table_, framework::utf8(number_->text()), framework::utf8(name_->text()),
                                    framework::utf8(section_->currentText()));
    if (!added.recno) {
        (added.focus == MissingBox::Number ? number_ : name_)->setFocus();
        return;
    }
    model().reload();
    number_->setFocus();
}

}  // namespace pelt::reports::branch::ui
