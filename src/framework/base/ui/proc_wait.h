#pragma once
// ProcWait: a framed message window with a face picture that waits for a key or a click.
#include <QDialog>
#include <string_view>

namespace pelt::framework {

// The face picture of a picture kind: "face1.bmp", "face2.bmp" or "face3.bmp"; any other kind gets the first.
std::string_view procWaitPicture(int pictureKind);

class ProcWaitWindow : public QDialog {
    Q_OBJECT
public:
    ProcWaitWindow(int pictureKind, const QString& message, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// Shows the window centred on the screen and waits until a key is pressed or the mouse clicked.
void ProcWait(int pictureKind, std::string_view message, QWidget* parent = nullptr);

}  // namespace pelt::framework
