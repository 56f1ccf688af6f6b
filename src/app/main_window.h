#pragma once
#include <QMainWindow>

class QMdiArea;

namespace pelt::app {

// The main screen: menus over an area of sub-windows.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    QMdiArea* mdiArea() const { return mdi_; }

private:
    QMdiArea* mdi_;
};

}  // namespace pelt::app
