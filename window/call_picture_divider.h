#pragma once
// The divider between the board and the recursion picture beside it: a narrow upright bar the
// teacher drags, with the mouse or a finger, to give the picture more room or the board more.
// It only reports where it is dragged to; the window decides what room that gives each side.

#include <QCoreApplication>
#include <QWidget>
#include <functional>

namespace kestrom {

class CallPictureDivider : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CallPictureDivider)

  public:
    // `dragged` is given the pointer's x in the parent's pixels at every move of a drag, and
    // `dropped` is called once the drag ends.
    CallPictureDivider(QWidget* parent, std::function<void(int x)> dragged,
                       std::function<void()> dropped);

    // Its width in pixels: wide enough for a finger to find, narrow enough to take little.
    static constexpr int kWidth = 8;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::function<void(int)> dragged_;
    std::function<void()> dropped_;
    int grab_ = -1;  // where in the divider the drag took hold, or -1 while none goes on
};

}  // namespace kestrom
