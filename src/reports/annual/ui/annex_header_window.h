#pragma once
// The list of annual annex 15's headers: a new header for a typed date, the annex window opened on a new
// or chosen header, and deleting a header (its annex rows stay).
#include <functional>
#include <memory>
#include <string>

#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "reports/annual/annex_headers.h"

class QLineEdit;
class QListWidget;

namespace pelt::reports::annual::ui {

class AnnexHeaderWindow : public framework::vqform {
    Q_OBJECT
public:
    // Opens the annex window on the header key and date.
    using AnnexOpener = std::function<void(const std::string& pkey, text::Date datvz)>;

    // `headers` is the header table of the annex window, in `reports`.
    AnnexHeaderWindow(std::unique_ptr<db::Container> reports, std::string_view headers,
                      const std::string& caption, AnnexOpener open, QWidget* parent = nullptr);
    ~AnnexHeaderWindow() override;

    QLineEdit* dateBox() const { return date_; }
    QListWidget* list() const { return list_; }

    void create();
    void edit();
    void remove();
    void refresh();

private:
    std::string chosenKey() const;

    std::unique_ptr<db::Container> reports_;
    db::Table table_;
    AnnexHeaders headers_;
    AnnexOpener open_;
    QLineEdit* date_;
    QListWidget* list_;
};

}  // namespace pelt::reports::annual::ui
