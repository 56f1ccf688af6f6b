/*
 * Declares the window together with the setup it runs on; openPerebrosOrg() fills that setup from
 * the application state, while a caller with a setup of its own can construct the window directly.
 */
#pragma once
// perebros_org "Переброс и взятие данных": the head organisation's send of its subordinates' reports and
// their take, summed up the tree.
#include <functional>
#include <memory>

#include "exchange/transfer/transfer_origin.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace pelt::exchange::head::ui {

// Can be moved but not copied because of `system`, so the window takes it over whole.
struct HeadSetup {
    std::unique_ptr<db::Container> system;
    std::filesystem::path dataRoot, reportFolder, folder;
    std::string thisOrg, currentOrg;
    transfer::TransferOrigin origin;
    std::optional<db::Decimal> computer;
    std::vector<std::pair<std::string, db::Decimal>> kpks;  // shown text, code
};

class PerebrosOrgWindow : public framework::vqform {
    Q_OBJECT
public:
    using Choose = std::function<std::vector<const transfer::TransferReport*>(transfer::PeriodKind)>;
    explicit PerebrosOrgWindow(HeadSetup setup, QWidget* parent = nullptr);
    // Replaces the dialog, so send() and take() can run without a user choosing reports.
    void setChooser(Choose choose) { choose_ = std::move(choose); }
    QLineEdit* folderBox() const { return folder_; }
    QComboBox* kpkBox() const { return kpk_; }
    void send();
    void take();

private:
    std::optional<text::Date> typedDate(std::string_view title, std::string_view noFolder);

    HeadSetup setup_;
    Choose choose_;
    QLineEdit* folder_;
    QLineEdit* date_;
    QComboBox* kpk_;
    QButtonGroup* kind_;
};

// The window on success, nullptr after an error message otherwise.
framework::vqform* openPerebrosOrg(QWidget* parent = nullptr);

}  // namespace pelt::exchange::head::ui
