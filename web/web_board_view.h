#pragma once
// The game's view of the page: the board's controls by kind and array index in twips, the two
// text boxes, the page's size, the disc-count entries of the menu and the message box. Every
// setter goes to the page at once, rounded to whole CSS pixels (15 twips each), and every getter
// reads back what the page's element really has.

#include <array>
#include <functional>

#include "board_view.h"
#include "disc_glide.h"
#include "page_menu.h"
#include "text_box.h"
#include "twips.h"

namespace kestrom {

class WebBoardView : public BoardView {
  public:
    // `discCountMenu` is the menu that lists the disc-count entries; choosing entry n calls
    // `discCountChosen` with n.
    WebBoardView(Words words, PageMenu& menu, int discCountMenu,
                 std::function<void(int)> discCountChosen);

    void createMember(Control array, int index) override;
    float left(Control c, int index) const override;
    float top(Control c, int index) const override;
    float width(Control c, int index) const override;
    float height(Control c, int index) const override;
    void setLeft(Control c, int index, float twips) override;
    void setTop(Control c, int index, float twips) override;
    void setWidth(Control c, int index, float twips) override;
    void setHeight(Control c, int index, float twips) override;
    void setCaption(Control c, int index, const std::string& caption) override;
    void setVisible(Control c, int index, bool visible) override;
    void bringToFront(Control c, int index) override;
    void setAccessibleName(Control c, int index, const std::string& name) override;
    void setAccessibleDescription(Control c, int index, const std::string& text) override;
    void setText(Control box, std::string_view text, std::size_t kept) override;
    float windowWidth() const override;
    float windowHeight() const override;
    void showMessage(const std::string& body, const std::string& title) override;
    const Words& words() const override { return words_; }
    bool drawsCallMarks() const override { return true; }
    void markDisc(int label, const std::string& description) override;
    void markStrategyLine(int line, LineMark mark) override;
    void setPracticeLine(const std::string& line) override;

    // The recursion picture is told nothing while it is hidden; shown, it is told all afresh.
    bool drawsCallPicture() const override { return pictureShown_; }
    void setCallPictureShown(bool shown) { pictureShown_ = shown; }
    void setCallPictureNote(const std::string& note) override;
    void setCallFrameCount(int count) override;
    void setCallFrame(int depth, const CallFrame& frame) override;
    void setCallNode(const CallNode& node) override;
    void removeCallNode(int row) override;
    void setCallTreeExtent(float width, int levels) override;
    // Whether the browser's user asked for less motion: the picture then never moves.
    void setReducedMotion(bool reduced) { reducedMotion_ = reduced; }

    // Glides the disc's picture when moves glide, for as long as the step it belongs to allows.
    void glideDisc(const Glide& glide) override;
    // Whether moves the program makes glide (Moves glide).
    void setGlides(bool glides);
    // The interval of the self-running run whose step the game is making, or 0 while it makes a
    // command the user gave.
    void setRunInterval(int milliseconds) { runInterval_ = milliseconds; }
    // A display frame while a disc glides, at `now` on the page's clock.
    void glideFrame(double now) { glide_.frame(now); }
    // Lands a gliding disc on its place: every new event does this before it acts.
    void landGlide() { glide_.land(); }

    // Entry `index` of the disc-count menu, which starts a game with that many discs.
    void addDiscCountEntry(int index, const std::string& caption);

    // Brings both text boxes up to date; the page calls it at the end of every event.
    void flushText();
    // Whether the text boxes follow their newest line (during a self-running demonstration).
    void setFollowEnd(bool follow);

    // Runs before a message box goes up.
    std::function<void()> beforeMessage;

    const Twips& twips() const { return twips_; }
    // Draws the board smaller where the page is too narrow for its layout (a phone held upright),
    // at its size otherwise (see boardTwipsPerPixel); whether that changed its scale, after which
    // the controls sized for their text are sized again and the board laid out.
    bool fitToClient();
    // The board's texts against the page's: 1, or less where the board is drawn smaller.
    double boardScale() const { return 15 / twipsPerPixel_; }

  private:
    TextBox& box(Control c);
    // A disc moved, sized or hidden by the game is drawn where the game puts it, not in the air.
    void landIfGliding(Control c, int index);
    // How long what a step changes in the picture takes to move to its place: a short movement
    // when moves glide and the step leaves it time, at once otherwise.
    int pictureMoving() const;

    Words words_;
    PageMenu& menu_;
    int discCountMenu_;
    std::function<void(int)> discCountChosen_;
    std::array<int, 11> discCountEntries_{};
    TextBox moveLogBox_;
    TextBox strategyBox_;
    Twips twips_{96, 96};  // CSS pixels are 1/96 inch, but on a board drawn smaller
    double twipsPerPixel_ = 15;
    DiscGlide glide_{twips_};
    bool glides_ = true;
    int runInterval_ = 0;
    bool reducedMotion_ = false;
    bool pictureShown_ = false;
};

}  // namespace kestrom
