#pragma once
// The practice line: one line along the bottom of the board's area where a pupil is told, while
// practising, why a move was taken back or how many moves a position needs at least. It is never
// a box to dismiss, and a screen reader hears it whenever it changes. Outside practice it takes
// no room at all, so the board keeps its own layout.

#include <QLabel>

namespace kestrom {

class PracticeLine : public QLabel {
  public:
    // A line of `client`, the window's area below the menu bar, hidden until it is reserved.
    explicit PracticeLine(QWidget* client);

    // Shows `line`. A QLabel's name for a screen reader is its text, and Qt tells the screen
    // reader when the text changes (a name-changed event): the line is heard as it is written.
    void say(const QString& line);

    // Keeps the line's room at the bottom of the client area while a practice is under way,
    // or gives it back to the board.
    void setReserved(bool reserved);
    bool reserved() const { return reserved_; }

    // The pixels the line takes from the bottom of the client area: none unless reserved; one
    // line of its text, or more where a long line wraps in a narrow window.
    int room() const;

    // Leaves the rightmost `pixels` of the client area to what stands beside the board there
    // (the recursion picture): the line runs along the bottom of the board alone.
    void leaveRight(int pixels);

    // The line's text at `percent` of its size, with the board's other texts.
    void setTextSize(int percent);

  protected:
    // Follows the client area's size: the line stays along its bottom edge.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place();

    bool reserved_ = false;
    int right_ = 0;  // pixels at the right of the client area left to others
};

}  // namespace kestrom
