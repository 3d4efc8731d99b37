#pragma once
// The game's view of the real window: controls by name and index, in twips.

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <array>
#include <functional>
#include <utility>

#include "board_view.h"
#include "call_picture_panel.h"
#include "disc_glide.h"
#include "disc_label.h"
#include "log_box.h"
#include "twips.h"
#include "view_settings.h"  // kNormalTextSize

namespace kestrom {

class PracticeLine;

// The window's controls, as the game names them. Index 0 of each array is unused.
struct Controls {
    QMainWindow* window = nullptr;
    QWidget* client = nullptr;  // the client area below the menu bar
    std::array<QLabel*, 4> pegBars{};
    std::array<DiscLabel*, 11> discs{};
    std::array<QLabel*, 4> pegCaptions{};
    std::array<QLabel*, 4> pegRoles{};  // beside the captions: each peg's part in the call at work
    std::array<QAction*, 11> discCountEntries{};
    QMenu* discCountMenu = nullptr;  // the menu that lists the disc-count entries
    QLabel* moveCounter = nullptr;
    LogBox* moveLogBox = nullptr;
    LogBox* strategyBox = nullptr;
    PracticeLine* practiceLine = nullptr;  // along the bottom, kept while a practice is under way
    std::function<void(int)> discCountChosen;  // what a disc-count entry runs, given its index
    // Runs before a message box goes up. The box takes the mouse, so a disc held by the mouse
    // would never see its release and would stay where the pointer left it.
    std::function<void()> beforeMessage;
    // Milliseconds between the steps of the self-running run that is making a step right now,
    // or 0 while the game carries out a command the user gave.
    std::function<int()> runInterval;
    // The pixels at the right of the client area that are not the board's (the recursion picture
    // and its divider, while they stand beside it).
    std::function<int()> besideBoard;
};

class QtBoardView : public BoardView {
  public:
    QtBoardView(Controls& controls, Twips twips, Words words);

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
    void glideDisc(const Glide& glide) override;
    float windowWidth() const override;
    float windowHeight() const override;
    void showMessage(const std::string& body, const std::string& title) override;
    const Words& words() const override { return words_; }
    bool drawsCallMarks() const override { return callMarks_; }
    void markDisc(int label, const std::string& description) override;
    void markStrategyLine(int line, LineMark mark) override;
    // The recursion picture is drawn while its panel shows; hidden, it costs a step nothing, and
    // once shown again it is told the whole picture (redrawCallPicture).
    bool drawsCallPicture() const override { return picture_ && !picture_->isHidden(); }
    void setCallPictureNote(const std::string& note) override;
    void setCallFrameCount(int count) override;
    void setCallFrame(int depth, const CallFrame& frame) override;
    void setCallNode(const CallNode& node) override;
    void removeCallNode(int row) override;
    void setCallTreeExtent(float width, int levels) override;

    // The panel that draws the recursion picture, beside the board or in its own window; the
    // board has the window's width less what stands beside it (see windowWidth).
    void setCallPicturePanel(CallPicturePanel* panel) { picture_ = panel; }
    void setPracticeLine(const std::string& line) override;

    // Whether the decomposition's open calls are marked; the game reads it at each step, so a
    // change is best made between games, as a benchmark compares the two.
    void setCallMarks(bool on) { callMarks_ = on; }

    // Brings both text boxes and the recursion picture's stack up to date; the window calls it
    // at the end of every event.
    void flush();

    const Twips& twips() const { return twips_; }

    // Whether the discs the program moves glide (the View menu's "移动动画").
    void setGlides(bool on);
    bool glides() const { return glides_; }
    // Puts a gliding disc on its place at once: every new event does this first, so the picture
    // never lags behind what the user does next.
    void landGlide() { glide_->land(); }
    bool gliding() const { return glide_->disc() != nullptr; }

    // Text size in percent, for the message boxes.
    void setTextSize(int percent) { textSize_ = percent; }

  private:
    QWidget* widget(Control c, int index) const;
    LogBox* box(Control c) const;
    // Lands the gliding disc before the game moves, sizes or hides it.
    void landIfGliding(Control c, int index);

    Controls& c_;
    Twips twips_;
    Words words_;
    bool callMarks_ = true;
    DiscGlide* glide_;
    bool glides_ = true;
    CallPicturePanel* picture_ = nullptr;
    int textSize_ = kNormalTextSize;
    std::array<QString, 11> discDescriptions_;  // as given, read again once a disc's mark goes
};

// The name a control carries as its objectName: `pegBar(2)`, `moveLogBox`.
QString controlName(const char* name, int index);

// Adds entry `index` of the disc-count menu, which starts a game with that many discs.
void addDiscCountEntry(Controls& controls, int index, const QString& caption);

}  // namespace kestrom
