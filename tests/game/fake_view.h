#pragma once
// A recording stand-in for the window: controls keep exactly the twips they are given (no
// pixel rounding), text boxes keep their whole text, and message boxes are recorded instead
// of shown.

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board_view.h"

namespace kestrom::test {

struct FakeControl {
    float left = 0, top = 0, width = 0, height = 0;
    std::string caption;
    bool visible = true;
    int z = 0;  // drawing order: higher is in front
    std::string accessibleName, accessibleDescription;
    std::string mark;  // a disc of the decomposition's call at work: what a screen reader says
};

struct Message {
    std::string body, title;
    bool operator==(const Message&) const = default;
    friend void PrintTo(const Message& m, std::ostream* os) {
        *os << "{body \"" << m.body << "\", title \"" << m.title << "\"}";
    }
};

class FakeView : public BoardView {
  public:
    // The window at creation: the design-time controls and an outer size of W x H twips.
    FakeView(float W, float H);

    void createMember(Control array, int index) override;
    float left(Control c, int i) const override { return at(c, i).left; }
    float top(Control c, int i) const override { return at(c, i).top; }
    float width(Control c, int i) const override { return at(c, i).width; }
    float height(Control c, int i) const override { return at(c, i).height; }
    void setLeft(Control c, int i, float v) override { at(c, i).left = v; }
    void setTop(Control c, int i, float v) override { at(c, i).top = v; }
    void setWidth(Control c, int i, float v) override { at(c, i).width = v; }
    void setHeight(Control c, int i, float v) override { at(c, i).height = v; }
    void setCaption(Control c, int i, const std::string& s) override { at(c, i).caption = s; }
    void setVisible(Control c, int i, bool v) override { at(c, i).visible = v; }
    void bringToFront(Control c, int i) override { at(c, i).z = ++topZ_; }
    void setAccessibleName(Control c, int i, const std::string& s) override {
        at(c, i).accessibleName = s;
    }
    void setAccessibleDescription(Control c, int i, const std::string& s) override {
        at(c, i).accessibleDescription = s;
    }
    void setText(Control box, std::string_view text, std::size_t kept) override;
    void glideDisc(const Glide& glide) override { glides.push_back(glide); }
    float windowWidth() const override { return outerWidth; }
    float windowHeight() const override { return outerHeight; }
    void showMessage(const std::string& body, const std::string& title) override;
    const Words& words() const override { return wordsInUse; }
    bool drawsCallMarks() const override { return true; }
    void markDisc(int label, const std::string& description) override;
    void markStrategyLine(int line, LineMark mark) override;

    // The recursion picture, kept as it was told; a step told out of order throws.
    bool drawsCallPicture() const override { return drawsPicture; }
    void setCallPictureNote(const std::string& note) override { pictureNote = note; }
    void setCallFrameCount(int count) override;
    void setCallFrame(int depth, const CallFrame& frame) override;
    void setCallNode(const CallNode& node) override;
    void removeCallNode(int row) override;
    void setCallTreeExtent(float width, int levels) override {
        treeWidth = width;
        treeLevels = levels;
    }

    void setPracticeLine(const std::string& line) override { practiceLines.push_back(line); }

    FakeControl& at(Control c, int index);
    const FakeControl& at(Control c, int index) const;
    bool exists(Control c, int index) const { return controls_.count({c, index}) != 0; }
    const std::string& text(Control box) const { return texts_.at(box); }
    // The marked lines of the strategy box, by line.
    const std::map<int, LineMark>& lineMarks() const { return lineMarks_; }

    float outerWidth, outerHeight;
    std::vector<Message> messages;
    std::vector<Glide> glides;  // every glide asked for, in order
    // Called when a message box goes up, before it is recorded: lets a test look at the
    // board as the user sees it behind the box.
    std::function<void(const Message&)> onMessage;
    // Set when the game's promise about an unchanged start of a text did not hold.
    std::string brokenPromise;
    // The words the game writes: Chinese, the catalogue's source, unless a test changes them.
    Words wordsInUse = wordsIn(sourceLanguage());
    bool drawsPicture = true;  // whether the game tells this window the recursion picture
    std::string pictureNote;
    std::vector<std::string> practiceLines;  // each practice line told, in order
    std::vector<CallFrame> callFrames;       // top call first
    std::map<int, CallNode> callNodes;       // by row
    float treeWidth = 0;
    int treeLevels = 0;

  private:
    std::map<std::pair<Control, int>, FakeControl> controls_;
    std::map<Control, std::string> texts_;
    std::map<int, LineMark> lineMarks_;
    int topZ_ = 0;
};

}  // namespace kestrom::test
