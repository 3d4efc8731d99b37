#pragma once
// The recursion picture beside the board: the call stack of a decomposition above (a list, the
// top call first and the call at work at the bottom, as each new call is written under the one
// that made it) and its call tree below, each under its heading; outside a decomposition, one
// line saying what it will show. Its text follows the board's text size.
//
// Frames that come into the stack and boxes of the tree that move do so in a short movement when
// the window asks for one (`moves`), on the animation clock, so tests can drive it.

#include <QImage>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>
#include <vector>

#include "call_picture_parts.h"
#include "words.h"

class QLabel;
class QListView;
class QPaintDevice;
class QScrollArea;

namespace kestrom {

class CallFrameDelegate;
class CallStackModel;
class CallTreeView;

class CallPicturePanel : public QWidget {
  public:
    // `clicked` is given the row of a tree box clicked whose call has opened; `moves` says
    // whether a change now goes in a movement or at once.
    CallPicturePanel(QWidget* parent, const Words& words, std::function<void(int row)> clicked,
                     std::function<bool()> moves);

    void setNote(const std::string& note);
    void setFrameCount(int count);
    void setFrame(int depth, const CallFrame& frame);
    void setNode(const CallNode& node);
    void removeNode(int row);
    void setExtent(float width, int levels);
    // Forgets every frame and box: the panel hides and draws nothing until it is told again.
    void clear();

    // Gives the headings, the frames, the boxes and the note their size at `percent`.
    void setTextSize(int percent);

    // The width it asks for at `percent`: the room its text asks for, or the room of the whole
    // tree of kWholeTreeDiscs discs with its boxes' text at 100% where that is more; and the
    // least it takes, in pixels.
    static int wantedWidth(int percent);
    static constexpr int kLeastWidth = 200;
    // The width it takes by default (see defaultCallPictureRoom in game/call_picture_room.h)
    // beside a board that needs `boardLeast` of a client area `clientWidth` wide, at `percent`.
    static int defaultWidth(int clientWidth, int boardLeast, int percent);

    // Puts everything in its place at once.
    void land();
    // The stack takes its height and scrolls to the call at work once a command's changes are
    // all told: a step tells the stack several things, and each fitting lays the list out anew.
    void settle();
    QVariantAnimation* movement() { return &movement_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The stack takes the height of its frames, and keeps the height of its deepest moment while
    // frames stand in it, so that the tree below stays put as calls open and close: `remeasure`
    // measures each frame again (its font or width changed); otherwise the heights kept from
    // when each frame was told serve.
    void fitStack(bool remeasure = false);
    // The most height the stack takes now.
    int stackRoom() const;
    // A change comes: the first of a step starts a movement from where everything is drawn.
    void change();
    double arrival(int row) const;
    // Draws again the frames coming in, and the frame they come out of, and those leaving.
    void updateArrivingFrames();
    // Where the frames leaving stood (from top to bottom, in the list's viewport), the edge of
    // the frame growing over them, and what their movement draws.
    struct LeavingPlaces {
        int top, bottom, grown, edge;
        QRect drawn;
        double gone;  // how far the movement has gone, 0 to 1
    };
    LeavingPlaces leavingPlaces() const;
    void drawLeavingFrames(QPaintDevice* on) const;

    QLabel* stackHeading_;
    class StackList;
    StackList* stack_;
    CallStackModel* frames_;
    CallFrameDelegate* delegate_;
    QLabel* treeHeading_;
    QScrollArea* treeArea_;
    CallTreeView* tree_;
    QLabel* note_;
    std::function<bool()> moves_;
    QVariantAnimation movement_;
    static constexpr int kNoneArriving = 1 << 30;
    int arrivingFrom_ = kNoneArriving;  // frames from this depth on are coming in
    struct Leaving {
        QImage picture;  // as it was drawn last
        int height;      // as it was measured
    };
    std::vector<Leaving> leaving_;   // frames that left in this movement
    int leavingTop_ = 0;             // where the first of them stood, unscrolled
    std::vector<int> frameHeights_;  // each frame's height as last measured, by depth
    int stackHeight_ = 0;            // the height the stack keeps
    bool stackToFit_ = false;        // frames came, went or changed height since it was fitted
    int treeLeast_ = 0;              // the height the tree asked for when the stack was fitted
};

}  // namespace kestrom
