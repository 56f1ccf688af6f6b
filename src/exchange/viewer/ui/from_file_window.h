#pragma once
// from_file: a table file picked by path and browsed; its cells can be changed.
#include <functional>

#include "framework/base/ui/vq_form.h"

class QLineEdit;

namespace pelt::exchange::viewer::ui {

class FromFileWindow : public framework::vqform {
    Q_OBJECT
public:
    explicit FromFileWindow(QWidget* parent = nullptr);

    QLineEdit* pathBox() const { return path_; }
    // Shows the table of the path in a modal browse window; a file that cannot be read is told and left.
    void show_table();
    // Runs the browse window; the default executes it modally (a test replaces it).
    std::function<void(QDialog&)> runBrowse;

private:
    QLineEdit* path_;
};

}  // namespace pelt::exchange::viewer::ui
