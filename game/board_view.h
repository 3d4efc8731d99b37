#pragma once
// The game's whole view of its window: the controls by name and array index, the two text
// boxes, the window's outer size, the modal message box and the words of the user's language. The
// real window implements it with Qt; the tests implement it with a recording fake.
//
// Positions and sizes are twips (1440 per inch). Positions are relative to the client area;
// a value read back is what the control really has after the window system's rounding.

#include <cstddef>
#include <string>
#include <string_view>

#include "call_picture_parts.h"
#include "words.h"

namespace kestrom {

// Controls that exist once use index 0; array members are numbered from 1.
enum class Control {
    PegBar,
    Disc,
    PegCaption,
    DiscCountEntry,
    MoveCounter,
    MoveLogBox,
    StrategyBox,
    PegRole  // beside each peg's caption: the peg's part in the decomposition's call at work
};

// Where a disc's left and top edges stand, in twips of the client area.
struct DiscPlace {
    float left;
    float top;
};

// A disc that the program has just moved by itself, and the way its picture takes to its new
// place: up to `overTop`, across and down (see glide.h).
struct Glide {
    int label;
    float fromLeft, fromTop;  // where the disc was drawn before the move
    float toLeft, toTop;      // its new place, which left() and top() already give
    float overTop;            // its top while it crosses over the pegs
};
// How a line of the strategy box is marked while a recursion decomposition runs: the line of a
// call still open, or of the innermost open call, the call at work.
enum class LineMark { None, OpenCall, CallAtWork };

class BoardView {
  public:
    virtual ~BoardView() = default;

    // Creates array member `index` as a copy of member 1: same size, colours, font and
    // caption. Pegs, disc labels and captions start hidden; menu entries appear at once,
    // after the entries with lower indexes.
    virtual void createMember(Control array, int index) = 0;

    virtual float left(Control c, int index) const = 0;
    virtual float top(Control c, int index) const = 0;
    virtual float width(Control c, int index) const = 0;
    virtual float height(Control c, int index) const = 0;
    virtual void setLeft(Control c, int index, float twips) = 0;
    virtual void setTop(Control c, int index, float twips) = 0;
    virtual void setWidth(Control c, int index, float twips) = 0;
    virtual void setHeight(Control c, int index, float twips) = 0;
    virtual void setCaption(Control c, int index, const std::string& caption) = 0;
    virtual void setVisible(Control c, int index, bool visible) = 0;
    virtual void bringToFront(Control c, int index) = 0;

    // What a screen reader says of a control: its name, and a description of its state.
    virtual void setAccessibleName(Control c, int index, const std::string& name) = 0;
    virtual void setAccessibleDescription(Control c, int index, const std::string& text) = 0;

    // Makes a text box show exactly `text`, as a whole assignment leaves it. The game
    // promises that the first `kept` bytes equal what it gave the box last time, so a
    // growing log costs only what was added.
    virtual void setText(Control box, std::string_view text, std::size_t kept) = 0;

    // Disc `glide.label`, already in its new place, was moved there by the program rather than
    // by the user's hand: its picture may travel there along the glide's way instead of jumping.
    // The view decides whether and how fast (a view without moving pictures ignores it); the game
    // never waits for it, and a new event lands the disc first.
    virtual void glideDisc(const Glide& glide) { static_cast<void>(glide); }

    // The window's outer size, frame included.
    virtual float windowWidth() const = 0;
    virtual float windowHeight() const = 0;

    // A modal box with an OK button only and no icon; returns when it is dismissed.
    virtual void showMessage(const std::string& body, const std::string& title) = 0;

    // Every text the game writes, in the language the window speaks.
    virtual const Words& words() const = 0;

    // The marks of a recursion decomposition's open calls. The game tells only what a step
    // changed; a view that draws no marks keeps these defaults and the game spares itself them.
    virtual bool drawsCallMarks() const { return false; }
    // Marks disc label `label` as one of the discs of the call at work, with what a screen
    // reader says of it meanwhile in place of the description it was given; an empty text takes
    // the mark away, and that description is read again.
    virtual void markDisc(int /*label*/, const std::string& /*description*/) {}
    // Marks line `line` of the strategy box (counted from 0), leaving its text as it is.
    virtual void markStrategyLine(int /*line*/, LineMark /*mark*/) {}

    // The recursion picture: the call stack and the call tree of a decomposition. As with the
    // marks, the game tells only what a step changed, and a view that draws no picture keeps
    // these defaults.
    virtual bool drawsCallPicture() const { return false; }
    // Outside a decomposition the picture shows only `note`, one line on what it will show and
    // how to start it; an empty note: a decomposition is pictured by the frames and nodes told.
    virtual void setCallPictureNote(const std::string& /*note*/) {}
    // The stack holds `count` frames, counted from 0 for the top call: frames past it go.
    virtual void setCallFrameCount(int /*count*/) {}
    virtual void setCallFrame(int /*depth*/, const CallFrame& /*frame*/) {}
    // Shows node `node.row` of the tree, or changes it; its parent is shown before it.
    virtual void setCallNode(const CallNode& /*node*/) {}
    virtual void removeCallNode(int /*row*/) {}
    // The tree's size: `width` box widths across, `levels` levels down.
    virtual void setCallTreeExtent(float /*width*/, int /*levels*/) {}

    // The line of the window kept for practice: what a pupil is told while practising (why a
    // move was taken back, how many moves a position needs at least), read by a screen reader
    // when it changes; empty outside practice and once a slip is put right.
    virtual void setPracticeLine(const std::string& /*line*/) {}
};

}  // namespace kestrom
