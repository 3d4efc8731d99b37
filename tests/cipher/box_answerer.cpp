// A Qt plugin that answers a tool's boxes from inside the real program, the way a user would:
// each message box is read and closed with OK, an input box is read and cancelled. The command
// line test loads it into 加密 and 解密 (QT_PLUGIN_PATH, QT_QPA_GENERIC_PLUGINS) and reads what
// was shown from the file BOX_ANSWERER_LOG: one record per window, in the order they showed,
// each ended by a NUL byte: "message: <text>", "input: <label>" or "window: <class>".

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

class BoxAnswerer : public QObject {
  public:
    BoxAnswerer() : log_(qEnvironmentVariable("BOX_ANSWERER_LOG")) {
        log_.open(QIODevice::WriteOnly | QIODevice::Append);
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || !window || !window->isWindow()) return false;
        // Answered once the box's own event loop runs, as a user's click would be.
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            record(QStringLiteral("message: ") + box->text());
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
        } else if (auto* box = qobject_cast<QInputDialog*>(window)) {
            record(QStringLiteral("input: ") + box->labelText());
            QTimer::singleShot(0, box, [box] { box->reject(); });
        } else {
            record(QStringLiteral("window: ") +
                   QString::fromLatin1(window->metaObject()->className()));
        }
        return false;
    }

  private:
    void record(const QString& text) {
        log_.write(text.toUtf8() + '\0');
        log_.flush();
    }

    QFile log_;
};

class BoxAnswererPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "box_answerer.json")

  public:
    // Without a parent: the application deletes the objects of its generic plugins itself.
    QObject* create(const QString&, const QString&) override { return new BoxAnswerer; }
};

}  // namespace

#include "box_answerer.moc"
