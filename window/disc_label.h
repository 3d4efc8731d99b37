#pragma once
// A disc on the board: a label that passes its mouse presses, moves and releases on to the
// game with its array index, the button state and the pointer position inside it. Its number
// is drawn in the label's font, or as large as fits when the disc is too small for that.

#include <QLabel>
#include <functional>

namespace kestrom {

class DiscLabel : public QLabel {
  public:
    enum class Event { Down, Move, Up };
    // Button state as the game reads it: 1 left, 2 right, 4 middle, added together. x and y
    // are pixels inside the label.
    using Handler = std::function<void(int index, Event event, int buttons, double x, double y)>;

    DiscLabel(int index, QWidget* parent, Handler handler);

    int index() const { return index_; }
    const Handler& handler() const { return handler_; }

    // A disc of a recursion decomposition's call at work: a yellow outline inside its edges,
    // under its number, so that its colour and its number stay as they are.
    void setMarked(bool marked);
    bool marked() const { return marked_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void forward(Event kind, QMouseEvent* event, int buttons);
    // The outline of a disc of the call at work, under its number.
    void paintMark();
    // Works out the font the number is drawn in, the label's own or a smaller size of it whose
    // ink fits inside the disc, and whether the label can draw the number itself.
    void fitNumber();

    int index_;
    Handler handler_;
    bool marked_ = false;
    // The last fitting worked out, kept while the text, font and size stay the same: a disc
    // that glides is painted on every frame.
    struct {
        QString text;
        QFont font;
        QSize size;
        QFont fitted;
        bool asLabel = false;  // the label's own drawing keeps the ink inside
    } fit_;
};

}  // namespace kestrom
