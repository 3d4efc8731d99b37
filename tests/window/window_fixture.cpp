// Driving the real window as a user would: menus, keys, mouse drags and message boxes.

#include "window_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>

#include "settings_file.h"

namespace kestrom::test {

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "box titled \"" << box.title << "\" saying \"" << box.text << "\""
               << (box.okOnly ? "" : " (not OK-only or with an icon)");
}

double twipsPerPixel(const QWidget& w) {
    return 1440.0 / w.logicalDpiX();
}

bool waitUntil(const std::function<bool()>& done) {
    for (int waited = 0; waited < 2000 && !done(); waited += 10) QTest::qWait(10);
    return done();
}

void WindowTest::writeStartSettings() {
    ASSERT_TRUE(writeSettingsFile(settingsFilePath(), startSettings));
}

void WindowTest::SetUp() {
    open();
}

void WindowTest::open() {
    writeStartSettings();
    form_ = std::make_unique<MainWindow>();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

void WindowTest::reopen() {
    form_.reset();
    open();
}

void WindowTest::TearDown() {
    form_.reset();
}

QWidget* WindowTest::client() {
    return form_->findChild<QWidget*>(QStringLiteral("client"));
}

QLabel* WindowTest::label(const char* array, int index) {
    QLabel* l = form_->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(array).arg(index));
    EXPECT_NE(l, nullptr) << array << "(" << index << ") not found";
    return l;
}

QAction* WindowTest::action(const QString& name) {
    QAction* a = form_->findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << "no action " << name.toStdString();
    return a;
}

QPlainTextEdit* WindowTest::box(const char* name) {
    auto* b = form_->findChild<QPlainTextEdit*>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << "no text box " << name;
    return b;
}

std::vector<Box> WindowTest::answering(const std::function<void()>& act,
                                       const std::function<void()>& whileUp) {
    std::vector<Box> boxes;
    QTimer look;
    look.setSingleShot(true);
    look.setInterval(0);
    // A box blocks in its own event loop, where this timer fires; it looks again until the
    // action returns, so every box of the action is answered.
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* up = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (up && up->isVisible()) {
            if (whileUp) whileUp();
            boxes.push_back(
                {up->windowTitle().toStdString(), up->text().toStdString(),
                 up->standardButtons() == QMessageBox::Ok && up->icon() == QMessageBox::NoIcon});
            QTest::mouseClick(up->button(QMessageBox::Ok), Qt::LeftButton);
        }
        look.start();
    });
    look.start();
    act();
    look.stop();
    return boxes;
}

void WindowTest::chooseDiscs(int n) {
    const auto boxes =
        answering([&] { action(QStringLiteral("discCountEntry(%1)").arg(n))->trigger(); });
    EXPECT_TRUE(boxes.empty()) << "choosing " << n << " discs showed " << boxes.front();
}

std::vector<Box> WindowTest::press(Qt::Key key, const std::function<void()>& whileUp) {
    return pressWith(Qt::NoModifier, key, whileUp);
}

std::vector<Box> WindowTest::pressWith(Qt::KeyboardModifiers modifiers, Qt::Key key,
                                       const std::function<void()>& whileUp) {
    // A box that was up took the activation, and the offscreen platform does not give it back
    // as a desktop does; keys reach the menu only in the active window.
    form_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    return answering([&] { QTest::keyClick(form_.get(), key, modifiers); }, whileUp);
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QWidget* area = target->parentWidget();
    const QPoint global = area->mapToGlobal(at);
    QMouseEvent event(type, QPointF(at - target->pos()),
                      QPointF(target->window()->mapFromGlobal(global)), QPointF(global), button,
                      held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

DragTrace WindowTest::drag(int i, QPoint to, std::vector<Qt::MouseButton> down,
                           std::vector<Qt::MouseButton> up) {
    QLabel* disc = label("disc", i);
    DragTrace trace;
    trace.grab = disc->rect().center();
    const QPoint from = disc->pos() + trace.grab;

    Qt::MouseButtons held;
    for (Qt::MouseButton b : down) {
        held |= b;
        sendMouse(disc, QEvent::MouseButtonPress, from, b, held);
    }
    constexpr int kMoves = 5;
    for (int step = 1; step <= kMoves; ++step) {
        const QPoint at = from + (to - from) * step / kMoves;
        sendMouse(disc, QEvent::MouseMove, at, Qt::NoButton, held);
        trace.pointer.push_back(at);
        trace.labelAt.push_back(disc->pos());
    }
    for (Qt::MouseButton b : up) {
        held &= ~Qt::MouseButtons(b);
        sendMouse(disc, QEvent::MouseButtonRelease, to, b, held);
    }
    return trace;
}

QPoint WindowTest::overPeg(int p) {
    const QRect bar = label("pegBar", p)->geometry();
    return bar.center();
}

namespace {

std::string renderBoard(const std::map<int, std::vector<std::string>>& pegs,
                        const std::vector<std::string>& lost) {
    std::string out;
    for (int p = 1; p <= 3; ++p) {
        out += (p > 1 ? " | " : "") + std::to_string(p) + ":";
        if (auto it = pegs.find(p); it != pegs.end())
            for (const auto& c : it->second) out += " " + c;
    }
    for (const auto& c : lost) out += " ?" + c;
    return out;
}

}  // namespace

std::string WindowTest::screenBoard() {
    struct Seen {
        int top;
        int height;
        std::string caption;
    };
    std::map<int, std::vector<Seen>> onPeg;
    std::vector<std::string> lost;
    for (int i = 1; i <= 10; ++i) {
        QLabel* disc = label("disc", i);
        if (!disc->isVisible()) continue;
        const double centre = disc->x() + disc->width() / 2.0;
        int peg = 0;
        for (int p = 1; p <= 3; ++p) {
            const QRect bar = label("pegBar", p)->geometry();
            if (std::abs(centre - (bar.x() + bar.width() / 2.0)) <= 1) peg = p;
        }
        if (peg == 0)
            lost.push_back(disc->text().toStdString());
        else
            onPeg[peg].push_back({disc->y(), disc->height(), disc->text().toStdString()});
    }
    // Level k rests k disc heights and k - 1 gaps of 30 twips above the foot of the pegs.
    const QRect bar = label("pegBar", 1)->geometry();
    const double gap = 30 / twipsPerPixel(form());
    std::map<int, std::vector<std::string>> pegs;
    for (auto& [p, discs] : onPeg) {
        std::sort(discs.begin(), discs.end(),
                  [](const Seen& a, const Seen& b) { return a.top > b.top; });
        for (std::size_t k = 1; k <= discs.size(); ++k) {
            const Seen& d = discs[k - 1];
            const double expected = bar.y() + bar.height() - k * d.height - (k - 1) * gap;
            pegs[p].push_back(d.caption + (std::abs(d.top - expected) <= 1 ? "" : "!"));
        }
    }
    return renderBoard(pegs, lost);
}

namespace {

void renderMenu(const QList<QAction*>& actions, const std::string& indent, std::string& out) {
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            out += indent + "----\n";
            continue;
        }
        QMenu* sub = a->menu();
        out += indent + (sub ? sub->objectName() : a->objectName()).toStdString() + " " +
               a->text().toStdString();
        if (!a->shortcut().isEmpty()) out += " " + a->shortcut().toString().toStdString();
        if (!a->isVisible()) out += " (hidden)";
        out += "\n";
        if (sub) renderMenu(sub->actions(), indent + "  ", out);
    }
}

}  // namespace

QString WindowTest::accessible(QObject* o, QAccessible::Text what) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(o);
    EXPECT_NE(face, nullptr);
    return face ? face->text(what) : QString();
}

std::string WindowTest::menuTree() {
    std::string menu;
    renderMenu(form_->menuBar()->actions(), "", menu);
    return menu;
}

std::string WindowTest::stateBoard() {
    const GameState& s = state();
    std::map<int, std::vector<std::string>> pegs;
    for (int p = 1; p <= 3; ++p)
        for (int k = 1; k <= s.pegStack[p][0]; ++k)
            pegs[p].push_back(std::to_string(s.discCount + 1 - s.pegStack[p][k]));
    return renderBoard(pegs, {});
}

}  // namespace kestrom::test
