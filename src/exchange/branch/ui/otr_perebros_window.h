#pragma once
// otr_perebros "Переброс и взятие данных": the send and take of the branch reports of one date.
#include <functional>
#include <memory>

#include "exchange/branch/branch_transfer.h"
#include "framework/base/ui/vq_form.h"
#include "framework/print/print_job.h"

class QLineEdit;

namespace pelt::exchange::branch::ui {

struct OtrSetup {
    std::unique_ptr<db::Container> branch;
    std::filesystem::path reportFolder;
    std::string okpo, proposedDate;
    std::optional<db::Decimal> computer;
};

// The list of the reports a take took, for the layout otr_perebros.
print::PrintJob takenJob(const std::vector<std::string>& taken);

class OtrPerebrosWindow : public framework::vqform {
    Q_OBJECT
public:
    using Choose = std::function<std::vector<const BranchReport*>()>;
    OtrPerebrosWindow(OtrSetup setup, std::function<void(const print::PrintJob&)> preview,
                      QWidget* parent = nullptr);
    void setChooser(Choose choose) { choose_ = std::move(choose); }
    QLineEdit* folderBox() const { return folder_; }
    QLineEdit* dateBox() const { return date_; }
    void send();
    void take();

private:
    std::optional<text::Date> typedDate(std::string_view title, std::string_view noFolder);

    OtrSetup setup_;
    std::function<void(const print::PrintJob&)> preview_;
    Choose choose_;
    QLineEdit* folder_;
    QLineEdit* date_;
};

}  // namespace pelt::exchange::branch::ui
