#pragma once
// The window set of annex 5: the list (created from a period "С" .. "По"), the header page, the pages
// of sections I and II and the filling page; the print, the workbook and the XML declaration.
#include <QPointer>
#include <memory>

#include "framework/base/ui/vq_form_set.h"
#include "framework/record_set/record_set.h"
#include "framework/record_set/ui/dated_list_window.h"
#include "platform/db/container.h"
#include "reports/tax/annex5.h"
#include "reports/tax/annex5_filling.h"
#include "reports/tax/annex5_xml.h"
#include "reports/tax/ui/tax_pages.h"

namespace pelt::reports::tax::ui {

class Annex5Windows : public framework::vqformset {
    Q_OBJECT
public:
    // db::DbError when the report database lacks the annex's tables.
    Annex5Windows(std::shared_ptr<db::Container> reports, TaxHooks hooks);
    ~Annex5Windows() override;

    // The set opened last that is still open; null when none is.
    static Annex5Windows* open();

    framework::record_set::DatedListWindow* listWindow() const { return list_; }
    HeadPage* headerPage() const { return header_; }
    SectionPage* sectionPage(int section) const { return section == 1 ? buyers_ : suppliers_; }
    TaxPage* fillingPage() const { return filling_; }
    std::optional<std::int64_t> current() const { return current_; }
    Annex5Tables tables() { return {heads_, buyers_t_, suppliers_t_}; }

    void showOnly(QWidget* page);
    // The sections of the current annex filled from the registers when they are empty.
    void fill();
    void print();
    void workbook();
    // "Взять из Настройки".
    void take();

    // The current annex as declaration J0215104 (the header page's "XML"), or in the declaration window's
    // variant; the user confirms the path first.
    void exportXml(Annex5Variant variant, QWidget* parent);

    Annex5FillingPage fillState;
    std::map<std::string, vqtextbox*> fillBoxes;  // "year", "quarter", "month" and h10 .. h24
    std::array<vqcheckbox*, 3> fillKinds{};
    vqcheckbox *fillMonthly = nullptr, *fillQuarterly = nullptr;
    vqcheckbox *headMonthly = nullptr, *headQuarterly = nullptr;

private:
    void buildHeader();
    SectionPage* buildSection(int section);
    void buildFilling();
    void setCurrent(std::optional<std::int64_t> recno);
    std::string currentKey() const;
    void deleteRow(SectionPage& page);
    void deleteAll(SectionPage& page);

    std::shared_ptr<db::Container> reports_;
    TaxHooks hooks_;
    db::Table heads_, buyers_t_, suppliers_t_;
    std::optional<db::Table> issued_, received_;
    framework::record_set::RecordSet documents_;
    framework::record_set::DatedListWindow* list_ = nullptr;
    QPointer<HeadPage> header_;
    QPointer<SectionPage> buyers_, suppliers_;
    QPointer<TaxPage> filling_;
    PageShow pages_;
    std::optional<std::int64_t> current_;
    text::Date date1_, date2_;
};

}  // namespace pelt::reports::tax::ui
