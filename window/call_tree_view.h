#pragma once
// The call tree of a decomposition as a teacher draws it: a box for each call, the top call at
// the top, lines down to the calls it makes. A box shows its call's name over two lines and its
// state by colour and sign: not yet called faint and dashed, open pale, at work in the colour of
// its discs' marks, finished with a tick and its moves; a folded box has "…" under it.
//
// The game gives each box its place in box widths across and levels down; the tree is drawn as
// large as the text size asks while it fits its room, smaller down to the boxes' text at 100%
// (see call_picture_room.h), and beyond that it scrolls (it stands in a QScrollArea), keeping the
// path from the top call to the call at work in view. Boxes move from where they were drawn to
// their new places as the panel's movement goes (see setProgress).

#include <QAccessible>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "call_picture_parts.h"
#include "call_picture_room.h"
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
    // The font of the boxes at the text size chosen, and the scale of the text at 100% against
    // it: the boxes are drawn smaller only where the tree needs it to fit, never below that.
    void setBaseFont(const QFont& font, double least);
    // The height the tree's room needs to show the tree of this decomposition, as deep as it has
    // gone, with its boxes at their least: the panel above it leaves it that much where it can.
    int leastHeight() const;
    // The size of a box of the tree as drawn now, with the height of a line of its text.
    CallBoxSize boxSize() const { return box_; }
    // The width of the whole tree of kWholeTreeDiscs discs, its edge room included, with its
    // boxes in `font`: the room the panel makes for it by default.
    static int wholeTreeWidth(const QFont& font);
    // Scrolls the tree so that the path from the top call to the call at work is in view, or
    // where it is too long for the view, the call at work and as much of the path as fits.
    void keepPathInView();

    // A new movement starts: boxes set from now on go from where they are drawn now.
    void startMove();
    // How far the movement has gone, 0 to 1; at 1 every box stands in its place.
    void setProgress(double progress);

    // What a screen reader and the tests read.
    std::vector<int> rows() const;  // every box, a call before the calls it makes
    const CallNode* node(int row) const;
    std::vector<int> children(int row) const;
    int atWorkRow() const;  // 0 when no call is at work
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
    // Fits the drawing to the room and its font to the drawing, then keeps the path to the call
    // at work in view.
    void fit();
    // A box's size in font `f`, for the texts its boxes have shown.
    CallBoxSize measuredBox(const QFont& f) const;
    // A box's size in font `f` for `lines`, their widths kept in `advances` where given.
    static CallBoxSize boxIn(const QFont& f, const QSet<QString>& lines,
                             QHash<QString, int>* advances);
    const QImage& boxPicture(const CallNode& node, const QString& look, int edge, int below) const;
    void drawBox(QPainter& p, const CallNode& node, QRect r) const;
    // Puts the keyboard on box `row`, keeps it in view and tells a screen reader.
    void setCurrent(int row);
    // Scrolls the tree so that box `row`, in its place, is in view with its ring.
    void showBox(int row);
    // Scrolls so that `whole`, or where it is too large for the view `kept`, is in view.
    void scrollToShow(const QRect& whole, const QRect& kept);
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
    // The tree's size the drawing fits: the largest it has had in this decomposition, so that
    // the boxes keep their size as its calls open and close.
    float fitWidth_ = 0;
    int fitLevels_ = 0;
    QFont baseFont_;
    double least_ = 1;  // the least scale of baseFont_
    int current_ = 0;
    double progress_ = 1;
    CallBoxSize box_{1, 1, 1};  // the boxes as drawn now
    mutable LaidOutTexts texts_;
    mutable KeptPictures boxPictures_;      // see boxPicture in the .cpp
    mutable QHash<QString, int> advances_;  // the boxes' lines' widths, by font and text
    QSet<QString> lines_;                   // every line a box has shown in this tree
    int look_ = 0;                          // counts the changes of the boxes' font and size
};

}  // namespace kestrom
