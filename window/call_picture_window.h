#pragma once
// The recursion picture in a window of its own, for a second screen (a projector beside the
// teacher's laptop): it holds the same panel the board's window shows beside the board, named as
// that panel is, and the game's keys work in it as in the board's window.

#include <QWidget>
#include <functional>

namespace kestrom {

class CallPictureWindow : public QWidget {
  public:
    // A window of `owner` (it goes with it) titled `title`; `closed` runs when the user closes it.
    CallPictureWindow(QWidget* owner, const QString& title, std::function<void()> closed);

    // Takes `panel` in, filling the window.
    void hold(QWidget* panel);

    // Shows it where it last stood (`geometry`, as saveGeometry gave it) or, with none that
    // restores, on another screen than `beside`'s if there is one, else `size` at the right of
    // `beside`; whole on its screen either way.
    void showAt(const QByteArray& geometry, const QWidget& beside, QSize size);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void keepWhole();

    std::function<void()> closed_;
};

}  // namespace kestrom
