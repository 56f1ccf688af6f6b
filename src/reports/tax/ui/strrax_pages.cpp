/*
 * Builds one tabbed form in its constructor and connects no signal; the form owns the layout, tabs
 * and controls through Qt's parent chain.
 */
#include "reports/tax/ui/strrax_pages.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/base/ui/styled_controls.h"

namespace pelt::reports::tax::ui {

StrraxPages::StrraxPages(QWidget* parent) : vqform(parent) {
    setWindowTitle(QString());
    setEscCloses(true);
    auto* layout = new QVBoxLayout(this);
    pages = new QTabWidget(this);
    layout->addWidget(pages);
    for (int n = 1; n <= 15; ++n) {
        auto* page = new QWidget(pages);
        if (n == 1) {
            auto* grid = new QGridLayout(page);
            // Four boxes to a row: box 5 goes to row 1, column 1, and box 15 ends row 3, so the
            // label is free to take row 4.
            for (int box = 0; box < 16; ++box)
                grid->addWidget(new framework::vqtextbox(page), box / 4, box % 4);
            grid->addWidget(new QLabel(QStringLiteral("/"), page), 4, 0);
        }
        pages->addTab(page, QStringLiteral("Page%1").arg(n));
    }
}

}  // namespace pelt::reports::tax::ui
