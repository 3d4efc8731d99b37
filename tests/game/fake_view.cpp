// The recording fake window: controls kept as plain values, message boxes recorded.

#include "fake_view.h"

#include <stdexcept>

namespace kestrom::test {

// The controls loaded at design time, one per single control at index 0 and one per control array
// at index 1, so that createMember has an index-1 member to copy.
FakeView::FakeView(float W_, float H_) : outerWidth(W_), outerHeight(H_) {
    // The design-time controls, with their design sizes in twips.
    controls_[{Control::StrategyBox, 0}] = {6840, 5400, 7695, 2295, "", true, 0, {}, {}, {}};
    controls_[{Control::MoveLogBox, 0}] = {120, 5400, 6375, 2415, "", true, 0, {}, {}, {}};
    controls_[{Control::MoveCounter, 0}] = {13440, 120, 1215, 495, "", true, 0, {}, {}, {}};
    controls_[{Control::PegCaption, 1}] = {6840, 4440, 1215, 495, "1号", true, 0, {}, {}, {}};
    controls_[{Control::Disc, 1}] = {4440, 3840, 3500, 250, "1", true, 0, {}, {}, {}};
    controls_[{Control::PegBar, 1}] = {3720, 1320, 135, 3855, "", true, 0, {}, {}, {}};
    controls_[{Control::DiscCountEntry, 1}] = {0, 0, 0, 0, "1个盘子", true, 0, {}, {}, {}};
    controls_[{Control::PegRole, 1}] = {8055, 4440, 1215, 495, "", false, 0, {}, {}, {}};
}

// Throws if the member is already loaded; the copy takes member 1's place, size and caption,
// starts hidden unless it is a disc-count entry, and gets the next z so it is drawn in front of
// all others.
void FakeView::createMember(Control array, int index) {
    if (exists(array, index)) throw std::logic_error("member loaded twice");
    FakeControl copy = at(array, 1);
    copy.visible = array == Control::DiscCountEntry;
    copy.z = ++topZ_;
    controls_[{array, index}] = copy;
}

// Records a broken promise instead of throwing: with "abc" shown, a new text "abd" kept 2 passes,
// but kept 3 records one, as does a kept longer than either string; the whole text is stored
// either way.
void FakeView::setText(Control box, std::string_view text, std::size_t kept) {
    std::string& shown = texts_[box];
    if (kept > shown.size() || kept > text.size() || shown.compare(0, kept, text.substr(0, kept)))
        brokenPromise = "kept " + std::to_string(kept) + " bytes that changed";
    shown.assign(text);
}

void FakeView::markDisc(int label, const std::string& description) {
    at(Control::Disc, label).mark = description;
}

// Erasing on None keeps lineMarks() holding only lines that are marked.
void FakeView::markStrategyLine(int line, LineMark mark) {
    if (line < 0) throw std::out_of_range("a line before the box's first");
    if (mark == LineMark::None)
        lineMarks_.erase(line);
    else
        lineMarks_[line] = mark;
}

void FakeView::showMessage(const std::string& body, const std::string& title) {
    Message m{body, title};
    // The callback runs before the push, so during it `messages` does not yet hold this one.
    if (onMessage) onMessage(m);
    messages.push_back(std::move(m));
}

void FakeView::setCallFrameCount(int count) {
    if (count < 0) throw std::out_of_range("fewer than no frames");
    // Resizing keeps the frames below the new count and drops deeper ones.
    callFrames.resize(std::size_t(count));
}

void FakeView::setCallFrame(int depth, const CallFrame& frame) {
    // Throws out_of_range for a depth at or past the count last set.
    callFrames.at(std::size_t(depth)) = frame;
}

void FakeView::setCallNode(const CallNode& node) {
    // A parentRow of 0 marks the top call, which needs no parent shown.
    if (node.parentRow != 0 && callNodes.count(node.parentRow) == 0)
        throw std::logic_error("a call shown before the call that made it");
    callNodes[node.row] = node;
}

void FakeView::removeCallNode(int row) {
    // Every call a removed call made must have been removed before it.
    if (callNodes.erase(row) == 0) throw std::logic_error("a call removed that was not shown");
    for (const auto& [other, node] : callNodes)
        if (node.parentRow == row) throw std::logic_error("a call removed before its own calls");
}

FakeControl& FakeView::at(Control c, int index) {
    auto it = controls_.find({c, index});
    if (it == controls_.end()) throw std::out_of_range("no such control");
    return it->second;
}

const FakeControl& FakeView::at(Control c, int index) const {
    // Forwards to the non-const overload, so a missing control throws the same way.
    return const_cast<FakeView*>(this)->at(c, index);
}

}  // namespace kestrom::test
