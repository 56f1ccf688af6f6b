#pragma once
// The window set of the communal-tax calculations: the list and the card. The list window is the set's
// face: closing it ends the set.
#include <QPointer>
#include <memory>

#include "framework/base/ui/vq_form_set.h"
#include "framework/record_set/record_set.h"
#include "framework/record_set/ui/dated_list_window.h"
#include "platform/db/container.h"
#include "reports/tax/communal_xml.h"
#include "reports/tax/prkp.h"
#include "reports/tax/ui/tax_pages.h"

namespace pelt::reports::tax::ui {

// What the card takes from the organisation besides the hooks.
struct CommunalOrg {
    CommunalPayer payer;
    CommunalSettings settings;
};

class PrkpWindows : public framework::vqformset {
    Q_OBJECT
public:
    // db::DbError when the report database lacks the table.
    PrkpWindows(std::shared_ptr<db::Container> reports, TaxHooks hooks, CommunalOrg org);
    ~PrkpWindows() override;
    // The set of a list window, or null.
    static PrkpWindows* of(const QWidget* listWindow);

    framework::record_set::DatedListWindow* listWindow() const { return list_; }
    HeadPage* card() const { return card_; }
    std::optional<std::int64_t> current() const { return current_; }

    // Shows the card on the calculation, its payer's data put in first.
    void showCard(std::int64_t recno);
    void total();
    void print();
    void importStaff();
    // The path question, then the file.
    void writeXml();

private:
    void buildCard();
    void choosePeriod(PeriodKind kind);
    void end();

    std::shared_ptr<db::Container> reports_;
    TaxHooks hooks_;
    CommunalOrg org_;
    db::Table prkp_;
    framework::record_set::RecordSet documents_;
    framework::record_set::DatedListWindow* list_ = nullptr;
    QPointer<HeadPage> card_;
    bool placed_ = false;
    std::optional<std::int64_t> current_;
};

}  // namespace pelt::reports::tax::ui
