#pragma once
// The game's view of the page, natively: every control placed in whole CSS pixels as the page
// places it (15 twips each, rounded, read back as given), the text boxes showing the game's logs
// and what the user typed at their ends, and the message box handed to whoever replays events.

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "board_view.h"
#include "twips.h"

namespace kestrom::replay {

struct PixelControl {
    int left = 0, top = 0, width = 0, height = 0;
    std::string caption;
    bool visible = true;
    int front =
        0;  // brought to the front: higher is drawn over lower, and over those never brought
    int created =
        0;  // order of creation, which decides between controls never brought to the front
};

class PixelView : public BoardView {
  public:
    explicit PixelView(Words words) : words_(std::move(words)) {}

    void createMember(Control array, int index) override;
    float left(Control c, int i) const override { return twips_.fromPixelsX(at(c, i).left); }
    float top(Control c, int i) const override { return twips_.fromPixelsY(at(c, i).top); }
    float width(Control c, int i) const override { return twips_.fromPixelsX(at(c, i).width); }
    float height(Control c, int i) const override { return twips_.fromPixelsY(at(c, i).height); }
    void setLeft(Control c, int i, float v) override { at(c, i).left = twips_.toPixelsX(v); }
    void setTop(Control c, int i, float v) override { at(c, i).top = twips_.toPixelsY(v); }
    void setWidth(Control c, int i, float v) override;
    void setHeight(Control c, int i, float v) override;
    void setCaption(Control c, int i, const std::string& s) override { at(c, i).caption = s; }
    void setVisible(Control c, int i, bool v) override { at(c, i).visible = v; }
    void bringToFront(Control c, int i) override { at(c, i).front = ++frontmost_; }
    void setAccessibleName(Control, int, const std::string&) override {}
    void setAccessibleDescription(Control, int, const std::string&) override {}
    void setText(Control box, std::string_view text, std::size_t kept) override;
    float windowWidth() const override;
    float windowHeight() const override;
    void showMessage(const std::string& body, const std::string& title) override;
    const Words& words() const override { return words_; }

    PixelControl& at(Control c, int index);
    const PixelControl& at(Control c, int index) const;
    bool exists(Control c, int index) const { return controls_.count({c, index}) != 0; }

    // A text box as the user reads it: the log the game gave it last, with each CR LF one line
    // break, and whatever was typed at its end since.
    const std::string& shownText(Control box) const { return shown_.at(box); }
    void typeAtEnd(Control box, const std::string& typed) { shown_[box] += typed; }

    // The client area's size in CSS pixels.
    int clientWidth = 0, clientHeight = 0;
    // The board drawn smaller where the client area is too narrow for its layout, as the page
    // draws it (boardTwipsPerPixel); whether that changed its scale.
    bool fitToClient();
    const Twips& twips() const { return twips_; }
    // Called when the game puts up a message box; returns once the user has answered it.
    std::function<void(const std::string& body, const std::string& title)> onMessage;

  private:
    Words words_;
    Twips twips_{96, 96};
    double twipsPerPixel_ = 15;
    std::map<std::pair<Control, int>, PixelControl> controls_;
    std::map<Control, std::string> shown_{{Control::MoveLogBox, ""}, {Control::StrategyBox, ""}};
    int frontmost_ = 0;
    int created_ = 0;
};

}  // namespace kestrom::replay
