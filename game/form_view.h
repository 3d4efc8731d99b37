#pragma once
// The game's whole view of its window: the controls by name and array index, the two text
// boxes, the window's outer size and the modal message box. The real window implements it
// with Qt; the tests implement it with a recording fake.
//
// Positions and sizes are twips (1440 per inch). Positions are relative to the client area;
// a value read back is what the control really has after the window system's rounding.

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrom {

// Controls that exist once use index 0; array members are numbered from 1.
enum class Ctl { stick, platelbl, Label1, plate, Label2, Text1, Text2 };

class FormView {
  public:
    virtual ~FormView() = default;

    // Creates array member `index` as a copy of member 1: same size, colours, font and
    // caption. Pegs, disc labels and captions start hidden; menu entries appear at once,
    // after the entries with lower indexes.
    virtual void load(Ctl array, int index) = 0;

    virtual float left(Ctl c, int index) const = 0;
    virtual float top(Ctl c, int index) const = 0;
    virtual float width(Ctl c, int index) const = 0;
    virtual float height(Ctl c, int index) const = 0;
    virtual void setLeft(Ctl c, int index, float twips) = 0;
    virtual void setTop(Ctl c, int index, float twips) = 0;
    virtual void setWidth(Ctl c, int index, float twips) = 0;
    virtual void setHeight(Ctl c, int index, float twips) = 0;
    virtual void setCaption(Ctl c, int index, const std::string& caption) = 0;
    virtual void setVisible(Ctl c, int index, bool visible) = 0;
    virtual void bringToFront(Ctl c, int index) = 0;

    // Makes a text box show exactly `text`, as a whole assignment leaves it. The game
    // promises that the first `kept` bytes equal what it gave the box last time, so a
    // growing log costs only what was added.
    virtual void setText(Ctl box, std::string_view text, std::size_t kept) = 0;

    // The window's outer size, frame included.
    virtual float formWidth() const = 0;
    virtual float formHeight() const = 0;

    // A modal box with an OK button only and no icon; returns when it is dismissed.
    virtual void msgBox(const std::string& body, const std::string& title) = 0;
};

}  // namespace kestrom
