#include "reports/payroll/labour/ui/statement_windows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vq_form.h"
#include "framework/imports/month_names.h"
#include "framework/imports/outside_table.h"
#include "platform/db/container.h"
#include "platform/db/table_access.h"
#include "reports/payroll/labour/labour_books.h"
#include "reports/payroll/labour/text_mode/monthly_statement.h"
#include "shell/core/messages.h"

namespace pelt::reports::payroll::labour::ui {
namespace {

int numberOf(const QLineEdit* box) {
    return static_cast<int>(framework::imports::leadingNumber(box->text().toStdString()));
}
db::Decimal amountOf(const QLineEdit* box) {
    return db::Decimal::parse(box->text().trimmed().toStdString()).value_or(db::Decimal(0));
}

}  // namespace

QWidget* openMonthlyStatement(std::shared_ptr<db::Container> reports, std::filesystem::path vuzIni,
                              text::Date workingDate) {
    auto* window = new framework::vqform;
    window->setObjectName(QStringLiteral("trud_mes"));
    window->setWindowTitle(QStringLiteral(" Середньооблiкова чисельнiсть в эквiвалентi повн. зан. "));
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(window);
    struct Prompt {
        const char* name;
        const char* text;
        const char* mask;
        QString value;
    };
    const Prompt prompts[] = {
        {"txtDate", "Укажите дату начала отчета   ", "99/99/9999",
         QString::fromStdString(text::toDayMonthYear(oneMonthBefore(workingDate)))},
        {"txtE1", "Округлять числ.в эквиваленте до", "99", QStringLiteral("0")},
        {"txtE2", "Округлять СУММЫ до", "99", QStringLiteral("2")},
        {"txtOvertime", "числ.в эквиваленте добавить СВЕРХЧАСЫ-1", "99", QStringLiteral("1")},
        {"txtSource", "Источник финансир.  (0 - все)", "99", QStringLiteral("0")},
        {"txtGroup", "Укажите гр. отделов (0 - все)", "999", QStringLiteral("0")},
    };
    std::vector<QLineEdit*> boxes;
    int row = 0;
    for (const Prompt& p : prompts) {
        grid->addWidget(new QLabel(QString::fromUtf8(p.text), window), row, 0);
        auto* box = new framework::vqtextbox(window);
        box->setObjectName(QString::fromUtf8(p.name));
        box->setInputMask(QString::fromUtf8(p.mask));
        box->setText(p.value);
        grid->addWidget(box, row++, 1, 1, 2);
        boxes.push_back(box);
    }
    grid->addWidget(new QLabel(QStringLiteral("        Усiх працiвникiв      Штатних працiвникiв"), window),
                    row++, 1, 1, 2);
    StatementOptions stored;
    loadStatementMonths(vuzIni, stored);
    std::vector<std::pair<QLineEdit*, QLineEdit*>> months;
    for (int m = 0; m < 12; ++m) {
        grid->addWidget(new QLabel(QString::fromUtf8(kKoefMonths[std::size_t(m)]), window), row, 0);
        auto* all = new framework::vqtextbox(window);
        auto* staff = new framework::vqtextbox(window);
        all->setObjectName(QStringLiteral("koef1%1").arg(m + 1));
        staff->setObjectName(QStringLiteral("koef2%1").arg(m + 1));
        all->setText(QString::fromStdString(stored.allMonths[std::size_t(m)].toString(2)));
        staff->setText(QString::fromStdString(stored.staffMonths[std::size_t(m)].toString(2)));
        grid->addWidget(all, row, 1);
        grid->addWidget(staff, row++, 2);
        months.emplace_back(all, staff);
    }
    auto* ok = new framework::vqcommandbutton(QStringLiteral("Ok"), window);
    ok->setObjectName(QStringLiteral("cmdOk"));
    grid->addWidget(ok, row, 2);
    ok->setAction([window, boxes, months, reports, vuzIni] {
        StatementOptions o;
        const auto date = text::parseDayMonthYear(boxes[0]->text().toStdString());
        o.reportDate = date ? *date : text::Date{};
        o.headcountDecimals = numberOf(boxes[1]);
        o.amountDecimals = numberOf(boxes[2]);
        o.overtime = numberOf(boxes[3]);
        o.source = numberOf(boxes[4]);
        o.group = numberOf(boxes[5]);
        for (std::size_t m = 0; m < 12; ++m) {
            o.allMonths[m] = amountOf(months[m].first);
            o.staffMonths[m] = amountOf(months[m].second);
        }
        storeStatementMonths(vuzIni, o);
        db::ExclusiveHold hold(reports->path(), "trud", "trud.trud_mes");
        if (!hold.ok()) {
            shell::messages().show(shell::MessageIcon::Stop, "Сообщение",
                                   "Таблиця trud зайнята іншим вікном.");
            return;
        }
        auto result = runMonthlyStatement(*reports, vuzIni, o);
        if (auto* stop = std::get_if<framework::imports::ImportStop>(&result)) {
            shell::messages().show(shell::MessageIcon::Exclamation, stop->title, stop->text);
            return;
        }
        const StatementResult& s = std::get<StatementResult>(result);
        std::string text;
        for (const std::string& w : s.warnings) text += (text.empty() ? "" : "\n") + w;
        if (!text.empty()) shell::messages().show(shell::MessageIcon::Information, s.warningTitle, text);
        window->close();
    });
    window->show();
    return window;
}

}  // namespace pelt::reports::payroll::labour::ui
