#pragma once
// The expression windows of a link: sys_ex1 with its operands and signs in order and the property
// values of the current operand, and the empty sys_ex2.
#include <functional>
#include <vector>

#include "framework/base/ui/vq_form.h"
#include "schema/admin/ui/metadata_host.h"

class QLabel;
class QTableWidget;

namespace pelt::schema::admin::ui {

// The modal pickers the window opens; tests answer them without dialogs. -1 means cancelled.
struct ExpressionPickers {
    std::function<std::int64_t(const ReportMetadata&)> chooseForm;
    std::function<std::int64_t(const ReportMetadata&, std::int64_t form)> chooseColumn;
    std::function<int(std::vector<PropertyValue>&)> typeValues;
    std::function<std::int64_t(std::int64_t ord)> askOrder;
};

// The pickers as the modal dialogs over `parent`.
ExpressionPickers dialogPickers(QWidget* parent);

inline constexpr QRgb kSignRowColour = 0xE9E9E9;

class SysEx1Window : public framework::vqform {
    Q_OBJECT
public:
    SysEx1Window(MetadataSession session, std::int64_t link, QWidget* parent = nullptr);

    void setPickers(ExpressionPickers pickers) { pickers_ = std::move(pickers); }
    QTableWidget* expressionList() const { return list_; }
    QTableWidget* valueList() const { return values_; }
    QLabel* linkLabel() const { return linkText_; }
    const std::vector<ExpressionRow>& rows() const { return rows_; }

    void addSign(char sign);
    void addOperand();
    void changeOrder();
    void removeCurrent();
    void refresh_grd1();
    void refresh_grd2();

private:
    const ExpressionRow* currentRow() const;

    MetadataSession session_;
    std::int64_t link_;
    bool found_;
    ExpressionPickers pickers_;
    QLabel* linkText_;
    QTableWidget* list_;
    QTableWidget* values_;
    std::vector<ExpressionRow> rows_;
};

class SysEx2Window : public framework::vqform {
    Q_OBJECT
public:
    explicit SysEx2Window(std::int64_t link, QWidget* parent = nullptr);
    std::int64_t link() const { return link_; }

private:
    std::int64_t link_;
};

}  // namespace pelt::schema::admin::ui
