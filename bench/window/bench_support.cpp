// Timing, answering message boxes, scratch settings and a shown window for the benchmarks.

#include "bench_support.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

namespace kestrom::bench {

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

double seconds(const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void answering(const std::function<void()>& act) {
    QTimer look;
    look.setSingleShot(true);
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) box->button(QMessageBox::Ok)->click();
        look.start();
    });
    look.start();
    act();
    look.stop();
}

NewUserSettings::NewUserSettings() {
    qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
}

TenDiscWindow::TenDiscWindow() {
    form_.show();
    if (!QTest::qWaitForWindowExposed(&form_)) throw std::runtime_error("no window");
    action("discCountEntry(10)")->trigger();
    QApplication::processEvents();
}

QAction* TenDiscWindow::action(const char* name) {
    auto* a = form_.findChild<QAction*>(QString::fromLatin1(name));
    if (!a) throw std::runtime_error(std::string("no action ") + name);
    return a;
}

}  // namespace kestrom::bench
