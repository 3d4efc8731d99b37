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

    // The font the number is drawn in: the label's own, or a smaller size of it whose ink
    // fits inside the disc.
    QFont numberFont() const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void forward(Event kind, QMouseEvent* event, int buttons);
    // Works out numberFont() and whether the label can draw the number itself.
    void fitNumber() const;

    int index_;
    Handler handler_;
    // The last fitting worked out, kept while the text, font and size stay the same: a disc
    // that glides is painted on every frame.
    mutable struct {
        QString text;
        QFont font;
        QSize size;
        QFont fitted;
        bool asLabel = false;  // the label's own drawing keeps the ink inside
    } fit_;
};

}  // namespace kestrom
