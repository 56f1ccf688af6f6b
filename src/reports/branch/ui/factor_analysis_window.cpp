/*
 * Runs the factor analysis for a chosen period and set of costs, and in a second window shows
 * which factors are linked to which indicators. In the first, choice_ holds the real selection and
 * the two lists are only a picture of it: a button changes choice_, then showLists() redraws both.
 * The report takes its keys from choice_ and reaches the rest of the program through the hooks.
 * The second window reads its tables once, in the constructor.
 */
#include "reports/branch/ui/factor_analysis_window.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <map>

#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch::ui {

namespace {

// The order matters: the list position plus one is taken as the month number.
constexpr const char* kMonths[] = {"01-Січень",   "02-Лютий",   "03-Березень", "04-Квітень",
                                   "05-Травень",  "06-Червень", "07-Липень",   "08-Серпень",
                                   "09-Вересень", "10-Жовтень", "11-Листопад", "12-Грудень"};

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// branch_ is declared before choice_, so the cost items can be read through it during
// initialisation. The parameter has been moved from by then.
FactAnalysisWindow::FactAnalysisWindow(std::shared_ptr<db::Container> branch, text::Date today,
                                       FactAnalysisHooks hooks, QWidget* parent)
    : vqform(parent), branch_(std::move(branch)), choice_(costItems(*branch_)), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("fact_analize"));
    setWindowTitle(QStringLiteral("Пофакторний аналіз"));
    setAutoCenter(true);
    year = new QSpinBox(this);
    year->setRange(1900, 9999);
    year->setValue(today.year);
    month = new QComboBox(this);
    for (const char* item : kMonths) month->addItem(QString::fromUtf8(item));
    // Months count from 1 and list positions from 0, so March, month 3, selects position 2.
    month->setCurrentIndex(today.month - 1);
    costs = new QListWidget(this);
    chosen = new QListWidget(this);
    add = new QPushButton(QStringLiteral("Додати"), this);
    remove = new QPushButton(QStringLiteral("Видалити"), this);
    addAll = new QPushButton(QStringLiteral("Додати всі"), this);
    removeAll = new QPushButton(QStringLiteral("Видалити всі"), this);
    report = new QPushButton(QStringLiteral("Звіт"), this);

    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Рік"), year);
    boxes->addRow(QStringLiteral("Включно до місяця"), month);
    layout->addLayout(boxes);
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Список витрат"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Вибір витрат"), this), 0, 2);
    lists->addWidget(costs, 1, 0);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {add, remove, addAll, removeAll}) buttons->addWidget(b);
    buttons->addStretch();
    lists->addLayout(buttons, 1, 1);
    lists->addWidget(chosen, 1, 2);
    layout->addLayout(lists);
    layout->addWidget(report);

    // currentRow() is -1 when nothing is selected, and casting that to size_t would give a huge
    // index. The handlers test for it first; the clamp keeps the conversion itself in range.
    const auto row = [](QListWidget* list) {
        return static_cast<std::size_t>(std::max(0, list->currentRow()));
    };
    // A list row can serve directly as an index into choice_, because showLists() fills the lists
    // in the same order. Sorting or filtering a list widget would break this.
    connect(add, &QPushButton::clicked, this, [this, row] {
        if (costs->currentRow() >= 0) choice_.choose(row(costs));
        showLists();
    });
    connect(remove, &QPushButton::clicked, this, [this, row] {
        if (chosen->currentRow() >= 0) choice_.unchoose(row(chosen));
        showLists();
    });
    connect(addAll, &QPushButton::clicked, this, [this] {
        choice_.chooseAll();
        showLists();
    });
    connect(removeAll, &QPushButton::clicked, this, [this] {
        choice_.unchooseAll();
        showLists();
    });
    connect(report, &QPushButton::clicked, this, &FactAnalysisWindow::runReport);
    // Fills the lists for the first time; until here they are empty.
    showLists();
}

// Rebuilds both lists from choice_, which also drops their current rows.
void FactAnalysisWindow::showLists() {
    costs->clear();
    for (const auto& item : choice_.available()) costs->addItem(qt(item.name));
    chosen->clear();
    // Only the shown name is cut to 60 characters; the item in choice_ keeps its full name and
    // key.
    for (const auto& item : choice_.chosen()) chosen->addItem(qt(text::firstChars(item.name, 60)));
}

// Without a request hook there is no way to get the report's input, so the button does nothing.
// The chosen keys are passed in the order in which they are listed.
void FactAnalysisWindow::runReport() {
    if (!hooks_.request) return;
    std::vector<std::string> keys;
    for (const auto& item : choice_.chosen()) keys.push_back(item.key);
    // Exceptions from the hooks or the analysis are caught here and shown, as they must not pass
    // out through Qt's signal handling. If one sheet fails to run, the ones after it are not
    // started.
    try {
        const auto request = hooks_.request(year->value(), month->currentIndex() + 1);
        // The analysis is carried out even when no run hook is set; only the handing over of the
        // resulting files is skipped.
        for (const auto& templ : runFactAnalysis(*branch_, keys, request))
            if (hooks_.run) hooks_.run(templ);
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага!", e.what());
    }
}

FactLinksWindow::FactLinksWindow(std::shared_ptr<db::Container> branch, QWidget* parent)
    : vqform(parent), branch_(std::move(branch)) {
    setObjectName(QStringLiteral("fact_spr"));
    setWindowTitle(QStringLiteral("Показники+Фактори"));
    indicator = new QComboBox(this);
    factor = new QComboBox(this);
    // Collects key and name from all four books, so that the links table can show names in place
    // of keys.
    std::map<std::string, std::string> names;
    const auto fill = [&](QComboBox* box, const char* table) {
        for (const auto& row : db::Table::stored(*branch_, table).fetch()) {
            const std::string name(text::trimBlanks(row["cname"].text()));
            box->addItem(qt(name), qt(row["pkey"].text()));
            // emplace keeps the first name for a key. If two books shared a key, the one filled
            // earlier would win, and tep_spr is filled first.
            names.emplace(std::string(row["pkey"].text()), name);
        }
    };
    fill(indicator, "tep_spr");
    for (const char* table : {"zatr_spr", "marka_spr", "work_spr"}) fill(factor, table);
    const auto rows = db::Table::stored(*branch_, "fact_spr").fetch();
    links = new QTableWidget(static_cast<int>(rows.size()), 2, this);
    links->setHorizontalHeaderLabels({QStringLiteral("Показник"), QStringLiteral("Фактори")});
    links->setEditTriggers(QAbstractItemView::NoEditTriggers);
    links->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < links->rowCount(); ++r) {
        const auto& link = rows[static_cast<std::size_t>(r)];
        // Both columns are resolved through the same map: column 0 from pokaz, column 1 from fact.
        for (const auto& [column, field] : {std::pair{0, "pokaz"}, std::pair{1, "fact"}}) {
            // A link whose key is in none of the books still gets its row, with a blank cell. The
            // table widget takes ownership of the items.
            const auto name = names.find(std::string(link[field].text()));
            links->setItem(r, column, new QTableWidgetItem(qt(name == names.end() ? "" : name->second)));
        }
    }
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Показник"), indicator);
    boxes->addRow(QStringLiteral("Фактори"), factor);
    layout->addLayout(boxes);
    layout->addWidget(links);
}

}  // namespace pelt::reports::branch::ui
