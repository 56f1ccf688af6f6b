#include "framework/base/ui/button_picture.h"

#include <QAbstractButton>
#include <QDir>
#include <QIcon>
#include <QPixmap>

#include "platform/fs/program_folder.h"

namespace pelt::framework {

void showPictureOrText(QAbstractButton& button, const QString& file, const QString& text) {
    const QString path = QDir(QString::fromStdString((fs::programFolder() / "res").string())).filePath(file);
    // An icon made from a missing file is not null; only a picture that loads counts.
    if (const QPixmap picture(path); !picture.isNull()) {
        button.setIcon(QIcon(picture));
        return;
    }
    button.setIcon(QIcon());
    button.setText(text);
}

}  // namespace pelt::framework
