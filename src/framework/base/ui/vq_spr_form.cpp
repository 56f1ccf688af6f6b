#include "framework/base/ui/vq_spr_form.h"

#include <QShortcut>
#include <QVBoxLayout>
#include <array>

#include "framework/base/ui/acti_page.h"

namespace pelt::framework {
namespace {

struct PageDecl {
    const char* name;
    const char* caption;
    Qt::Key key;
};

constexpr std::array kPages = {
    PageDecl{"pagList", "Список", Qt::Key_L},
    PageDecl{"pagEdit", "Редактирование", Qt::Key_E},
    PageDecl{"pagInsert", "Вставка", Qt::Key_I},
};

}  // namespace

vqsprform::vqsprform(QWidget* parent) : vqform(parent) {
    setEscCloses(false);
    auto* layout = new QVBoxLayout(this);
    auto* tip = new vqlabelheader(this);
    tip->setObjectName(QStringLiteral("lblTip"));
    tip->setText(QStringLiteral("Ctrl + L - Список | Ctrl + E - Редактирование | Ctrl + I - Вставка"));
    pages_ = new vqpageframe(this);
    pages_->setObjectName(QStringLiteral("pgfSpr"));
    for (const PageDecl& decl : kPages) {
        QWidget* page = pages_->addStyledPage(QString::fromUtf8(decl.caption), decl.name);
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | decl.key), this);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, [this, page] {
            pages_->setCurrentWidget(page);
            if (pages_->indexOf(page) == 1)
                ActiPage(*this);
            else
                page->setFocus();
        });
    }
    // The record page is entered at its first entry control.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1) ActiPage(*this);
    });
    layout->addWidget(tip);
    layout->addWidget(pages_);
}

}  // namespace pelt::framework
