// A Qt plugin that tells, from inside an installed program, when each of its windows first shows.
// The package test loads it into the unpacked programs (QT_PLUGIN_PATH, QT_QPA_GENERIC_PLUGINS)
// and reads one line per window on standard error: what the window is, the desktop file name the
// program gave Qt, and whether the window's icon is the installed theme icon (SHOW_PROBE_ICON).

#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QIcon>
#include <QImage>
#include <QInputDialog>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

class ShowProbe : public QObject {
  public:
    explicit ShowProbe(QObject* parent) : QObject(parent) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && window->isExposed() && !reported_.contains(window)) {
            reported_.insert(window);
            report(*window);
        }
        return false;
    }

  private:
    static QWidget* widgetOf(const QWindow& window) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == &window) return widget;
        return nullptr;
    }

    // "same" when the window shows, at the installed icon's size, exactly its pixels.
    static QString compareIcon(const QWindow& window) {
        const QImage installed(qEnvironmentVariable("SHOW_PROBE_ICON"));
        if (installed.isNull()) return QStringLiteral("unreadable");
        if (window.icon().isNull()) return QStringLiteral("none");
        const QImage shown = window.icon().pixmap(installed.size(), 1.0).toImage();
        return shown.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                       installed.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                   ? QStringLiteral("same")
                   : QStringLiteral("different");
    }

    static void report(const QWindow& window) {
        const QWidget* widget = widgetOf(window);
        const QObject& shown = widget ? static_cast<const QObject&>(*widget) : window;
        QString line =
            QStringLiteral("shown class=%1 name=%2 title=%3")
                .arg(QString::fromLatin1(shown.metaObject()->className()), shown.objectName(),
                     widget ? widget->windowTitle() : window.title());
        if (const auto* input = qobject_cast<const QInputDialog*>(widget))
            line += QStringLiteral(" label=") + input->labelText();
        line += QStringLiteral(" desktop=") + QGuiApplication::desktopFileName();
        line += QStringLiteral(" icon=") + compareIcon(window);
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
        std::fflush(stderr);
    }

    QSet<const QWindow*> reported_;
};

class ShowProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "show_probe.json")

  public:
    QObject* create(const QString&, const QString&) override {
        return new ShowProbe(QCoreApplication::instance());
    }
};

}  // namespace

#include "show_probe.moc"
