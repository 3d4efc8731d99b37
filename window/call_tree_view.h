#pragma once
// The call tree of a decomposition as a teacher draws it: a box for each call, the top call at
// the top, lines down to the calls it makes. A box shows its call's name over two lines and its
// state by colour and sign: not yet called faint and dashed, open pale, at work in the colour of
// its discs' marks, finished with a tick and its moves; a folded box has "…" under it.
//
// The game gives each box its place in box widths across and levels down; the tree is drawn as
// large as the text size asks while it fits, smaller down to a readable least size, and beyond
// that it scrolls (it stands in a QScrollArea), keeping the call at work in view. Boxes move from
// where they were drawn to their new places as the panel's movement goes (see setProgress).

#include <QAccessible>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "call_picture_parts.h"
#include "kept_pictures.h"
#include "laid_out_text.h"

class QScrollArea;

namespace kestrom {

class CallTreeView : public QWidget {
  public:
    // `clicked` is given the row of a box clicked whose call has already opened.
    CallTreeView(QScrollArea* area, std::function<void(int row)> clicked);
    ~CallTreeView() override;

    void setNode(const CallNode& node);
    void removeNode(int row);
    void setExtent(float width, int levels);
    // The font of the boxes at full size; smaller only where the tree needs it to fit.
    void setBaseFont(const QFont& font);

    // A new movement starts: boxes set from now on go from where they are drawn now.
    void startMove();
    // How far the movement has gone, 0 to 1; at 1 every box stands in its place.
    void setProgress(double progress);

    // What a screen reader and the tests read.
    std::vector<int> rows() const;  // every box, a call before the calls it makes
    const CallNode* node(int row) const;
    std::vector<int> children(int row) const;
    int atWorkRow() const;           // 0 when no call is at work
    // The box the keyboard is on, 0 when none: the arrow keys move it along the tree, Enter or
    // Space goes back to its call as a click does.
    int currentRow() const { return current_; }
    QRect drawnBox(int row) const;   // where it is drawn now, in the widget's pixels
    QRect placedBox(int row) const;  // where it stands once the movement ends
    // Where the boxes gone in the movement under way are drawn now, going into the boxes of the
    // calls that made them, fading as they go.
    std::vector<QRect> goingBoxes() const;

    // The accessible item of box `row`, once made (see call_tree_accessible.h), or 0; the view
    // keeps it until the box goes.
    QAccessible::Id accessibleItem(int row) const;
    void keepAccessibleItem(int row, QAccessible::Id id) { accessible_[row] = id; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Box {
        CallNode node;
        QPointF from;           // x in box widths, level, where the movement started
        bool arriving = false;  // new in this movement: it fades in
        QImage picture;         // as last drawn (see boxPicture), while its look stays
        int pictureLook = 0;    // the look_ it was drawn in
    };
    QPointF drawnPlace(const Box& box) const;
    QRect boxAt(QPointF place) const;
    // Fits the drawing to the room and its font to the drawing, then keeps the call at work in
    // view.
    void fit();
    const QImage& boxPicture(const CallNode& node, const QString& look, int edge,
                             int below) const;
    void drawBox(QPainter& p, const CallNode& node, QRect r) const;
    // Puts the keyboard on box `row`, keeps it in view and tells a screen reader.
    void setCurrent(int row);
    // Scrolls the tree so that box `row`, in its place, is in view.
    void showBox(int row);
    // Draws `text` centred in `r`, laid out once for the tree's font and kept: the boxes' few
    // texts are drawn again at every frame of a movement.
    void drawCentred(QPainter& p, const QRect& r, const QString& text) const;

    QScrollArea* area_;
    std::function<void(int)> clicked_;
    std::map<int, Box> boxes_;
    struct Leaving {
        QImage picture;
        QPointF from;  // where it was drawn as it went
        int parentRow;
    };
    std::vector<Leaving> leaving_;  // boxes gone in this movement
    QRect goingBox(const Leaving& box) const;
    std::map<int, QAccessible::Id> accessible_;
    float width_ = 0;
    int levels_ = 0;
    QFont baseFont_;
    int current_ = 0;
    double progress_ = 1;
    double unit_ = 1;  // pixels per box width
    double levelHeight_ = 1;
    int boxWidth_ = 1, boxHeight_ = 1;
    mutable LaidOutTexts texts_;
    mutable KeptPictures boxPictures_;  // see boxPicture in the .cpp
    QHash<QString, int> advances_;  // the names' widths, by font and text
    QSet<QString> firstLines_;  // the names' first lines, as the boxes' widths are measured
    int look_ = 0;              // counts the changes of the boxes' font and size
};

}  // namespace kestrom
