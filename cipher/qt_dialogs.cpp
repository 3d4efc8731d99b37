// The tools' input box and completion box, as Qt dialogs.

#include "cipher/qt_dialogs.h"

#include <QDropEvent>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QString>
#include <QUrl>

namespace kestrom::cipher {
namespace {

// The path of the file a drag carries, when it carries exactly one file of this computer.
std::optional<QString> draggedFile(const QMimeData* data) {
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) return std::nullopt;
    return urls.first().toLocalFile();
}

// Makes the input box's line take a file dragged onto it from a file manager as the file's path,
// where the line by itself would insert the file:// text the drag also carries. A drag of several
// files or of a remote address is refused, as the box holds one path; dragged plain text is left
// to the line. The drop is always a copy, and a drag that offers no copy is refused, so that the
// file manager never deletes what it dragged.
class FileDrop : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasUrls()) return false;
        const std::optional<QString> path = draggedFile(drop->mimeData());
        if (!path || !(drop->possibleActions() & Qt::CopyAction)) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (type == QEvent::Drop) {
            auto* line = static_cast<QLineEdit*>(watched);
            line->selectAll();
            line->insert(*path);  // one step the user can undo
            line->setFocus();
        }
        return true;
    }
};

}  // namespace

std::optional<std::string> QtDialogs::ask(const std::string& prompt) {
    QInputDialog box;
    box.setLabelText(QString::fromStdString(prompt));
    box.setTextEchoMode(QLineEdit::Normal);
    box.setTextValue(QString());
    FileDrop fileDrop;
    if (auto* line = box.findChild<QLineEdit*>()) line->installEventFilter(&fileDrop);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    // The path exactly as typed, in the file system's own encoding.
    return QFile::encodeName(box.textValue()).toStdString();
}

void QtDialogs::tell(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace kestrom::cipher
