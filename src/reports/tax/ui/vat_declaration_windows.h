#pragma once
// The window set of the VAT declarations: the list, the header page, the pages of sections I to III and
// the filling page. The list window is the set's face: closing it ends the set.
#include <QPointer>
#include <QSpinBox>
#include <memory>

#include "framework/base/ui/vq_form_set.h"
#include "framework/record_set/record_set.h"
#include "framework/record_set/ui/dated_list_window.h"
#include "platform/db/container.h"
#include "reports/tax/nds_filling.h"
#include "reports/tax/ui/tax_pages.h"
#include "reports/tax/vat_declaration.h"

namespace pelt::reports::tax::ui {

inline constexpr const char* kOpenAnnex5 = "Відкрийте Додаток 5.";

class VatDeclarationWindows : public framework::vqformset {
    Q_OBJECT
public:
    // db::DbError when the report database lacks the declaration's tables.
    VatDeclarationWindows(std::shared_ptr<db::Container> reports, TaxHooks hooks);
    ~VatDeclarationWindows() override;

    framework::record_set::DatedListWindow* listWindow() const { return list_; }
    HeadPage* headerPage() const { return header_; }
    SectionPage* sectionPage(int section) const { return sections_.at(std::size_t(section - 1)); }
    TaxPage* fillingPage() const { return filling_; }
    std::optional<std::int64_t> current() const { return current_; }

    void showOnly(QWidget* page);
    void total();
    void print();
    // "Взять из Ворлена" with the filling page's boxes.
    void take();
    // The page's boxes from the declaration, the organisation card and vuz.ini.
    void propose();

    // The header page's "XML": the annex current in the open annex 5 window set, in the declaration's
    // variant; with none open, "Відкрийте Додаток 5." and no file.
    void xml();

    std::map<std::string, vqtextbox*> fillBoxes;
    vqcheckbox *fillReporting = nullptr, *fillNew = nullptr, *fillMonthly = nullptr, *fillQuarterly = nullptr;
    QSpinBox* fillQuarter = nullptr;

private:
    void buildHeader();
    void buildSections();
    void buildFilling();
    void setCurrent(std::optional<std::int64_t> recno);
    std::string currentKey() const;
    void end();

    std::shared_ptr<db::Container> reports_;
    TaxHooks hooks_;
    db::Table heads_, lines_, book_;
    framework::record_set::RecordSet documents_;
    framework::record_set::DatedListWindow* list_ = nullptr;
    QPointer<HeadPage> header_;
    std::vector<QPointer<SectionPage>> sections_;
    QPointer<TaxPage> filling_;
    PageShow pages_;
    std::optional<std::int64_t> current_;
};

}  // namespace pelt::reports::tax::ui
