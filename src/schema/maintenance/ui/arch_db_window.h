#pragma once
// arch_db: packs the current organisation's database folder into an archive and restores it from one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/ui/vq_form.h"

class QLabel;
class QLineEdit;

namespace pelt::schema::maintenance::ui {

class ArchDbWindow : public framework::vqform {
    Q_OBJECT
public:
    // `closeOthers` releases every other window of the program (the caller's main window knows them).
    explicit ArchDbWindow(std::function<void()> closeOthers, QWidget* parent = nullptr);

    std::string archiveText() const;
    void setArchiveText(const std::string& text);
    void chooseClicked();
    void packClicked();
    void restoreClicked();

protected:
    // The file dialog for archives; nullopt for Cancel. Tests replace it.
    virtual std::optional<std::string> chooseArchive();

private:
    bool refusedAsShared(std::string_view title) const;

    std::function<void()> closeOthers_;
    QLabel* lblPathToDb_;
    QLineEdit* txtPathToArch_;
};

}  // namespace pelt::schema::maintenance::ui
