// Deriving the call stack and the call tree from the events shown, laying the tree out, and
// telling the view what changed.

#include "call_picture.h"

#include <algorithm>
#include <string>

#include "history.h"
#include "logs.h"
#include "open_calls.h"
#include "trace.h"

namespace kestrom {

namespace {

Int16 firstSubCall(Int16 row) {
    return to16(row + 1);
}
Int16 secondSubCall(const GameState& s, Int16 row) {
    return to16(row + 2 + eventsOfCall(s.traceEvents[row][kCount] - 1));
}

std::string callName(const Words& words, const Int16* e) {
    return fill(words.callName,
                {decimal(e[kCount]), decimal(e[kFrom]), decimal(e[kVia]), decimal(e[kTo])});
}

std::string stepText(const Words& words, const Int16* e, int step) {
    return callStepText(words, e[kCount], e[kFrom], e[kVia], e[kTo], step);
}

// The frame of open call `row`, which is in step `step`: the step the next event belongs to for
// the call at work, the step of the open call it made for any other.
CallFrame frameOf(const GameState& s, const Words& words, Int16 row, int step, bool atWork) {
    const Int16* e = s.traceEvents[row];
    CallFrame frame;
    frame.row = row;
    frame.name = callName(words, e);
    frame.atWork = atWork;
    const std::string doing = stepText(words, e, step);
    if (!atWork) {
        frame.waiting = fill(words.waitingInStep, {stepSign(step)});
        frame.description = fill(words.waitingDescription, {stepSign(step), doing});
        return frame;
    }
    frame.description = fill(words.workingDescription, {stepSign(step), doing});
    frame.stepCount = e[kCount] == 1 ? 1 : 3;
    for (int i = 1; i <= frame.stepCount; ++i) {
        CallStep& line = frame.steps[i - 1];
        line.text = std::string(stepSign(i)) + " " + stepText(words, e, i);
        line.state = i < step ? StepState::Done : i == step ? StepState::UnderWay : StepState::ToDo;
    }
    return frame;
}

// ---- The tree ----------------------------------------------------------------------------------

// A subtree laid out around its top box at 0: the places of its boxes, and the leftmost and
// rightmost box centres on each of its levels.
struct Shape {
    std::vector<std::pair<std::size_t, float>> places;  // node index, centre
    std::vector<float> left, right;
};

// Lays out the subtree of nodes[at] with the classic tidy rule: the two calls a call makes sit
// as close as their own subtrees allow, a box width apart at least on every level, and the call
// centred above them.
Shape layOut(const std::vector<CallNode>& nodes, const std::vector<std::size_t>& firstChild,
             std::size_t at) {
    Shape shape{{{at, 0.0f}}, {0.0f}, {0.0f}};
    const std::size_t child = firstChild[at];
    if (child == 0) return shape;
    std::size_t second = child + 1;
    while (nodes[second].parentRow != nodes[at].row) ++second;
    const Shape a = layOut(nodes, firstChild, child);
    const Shape b = layOut(nodes, firstChild, second);
    float gap = 0;
    for (std::size_t d = 0; d < a.right.size() && d < b.left.size(); ++d)
        gap = std::max(gap, a.right[d] - b.left[d] + 1.0f);
    const float half = gap / 2;
    for (const auto& [node, x] : a.places) shape.places.emplace_back(node, x - half);
    for (const auto& [node, x] : b.places) shape.places.emplace_back(node, x + half);
    for (std::size_t d = 0; d < std::max(a.left.size(), b.left.size()); ++d) {
        const bool inA = d < a.left.size(), inB = d < b.left.size();
        shape.left.push_back(inA ? a.left[d] - half : b.left[d] + half);
        shape.right.push_back(inB ? b.right[d] + half : a.right[d] - half);
    }
    return shape;
}

// Adds call `row` and, where they are shown, the calls below it, in the order of their rows.
void addCalls(const GameState& s, const Words& words, const std::vector<Int16>& open, Int16 row,
              Int16 parent, int level, std::vector<CallNode>& nodes) {
    const Int16* e = s.traceEvents[row];
    CallNode node;
    node.row = row;
    node.parentRow = parent;
    node.name = callName(words, e);
    node.level = level;
    const auto openAt = std::find(open.begin(), open.end(), row);
    if (row > shownTraceRow(s)) {
        node.state = CallState::NotYetCalled;
        node.stateText = words.notYetCalled;
    } else if (openAt == open.end()) {
        node.state = CallState::Finished;
        node.moves = (1 << e[kCount]) - 1;
        node.stateText = words.finishedCall(node.moves);
    } else if (openAt + 1 == open.end()) {
        node.state = CallState::AtWork;
        node.stateText = words.callAtWorkState;
    } else {
        node.state = CallState::Open;
        node.stateText = words.openCall;
    }
    const bool makesCalls = e[kCount] > 1;
    // The top call is open throughout a decomposition; once it has ended, its two calls under
    // it still show how its moves add up.
    const bool unfolded = s.discCount <= kWholeTreeDiscs || openAt != open.end() || row == 1;
    node.folded = makesCalls && !unfolded;
    nodes.push_back(std::move(node));
    if (!makesCalls || !unfolded) return;
    addCalls(s, words, open, firstSubCall(row), row, level + 1, nodes);
    addCalls(s, words, open, secondSubCall(s, row), row, level + 1, nodes);
}

void layOutTree(CallPicture& picture) {
    std::vector<CallNode>& nodes = picture.nodes;
    // The first call each node makes follows it at once, being the next row shown below it.
    std::vector<std::size_t> firstChild(nodes.size(), 0);
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        if (nodes[i + 1].parentRow == nodes[i].row) firstChild[i] = i + 1;
    const Shape shape = layOut(nodes, firstChild, 0);
    const float leftmost = *std::min_element(shape.left.begin(), shape.left.end());
    const float rightmost = *std::max_element(shape.right.begin(), shape.right.end());
    for (const auto& [node, x] : shape.places) nodes[node].x = x - leftmost + 0.5f;
    picture.width = rightmost - leftmost + 1.0f;
    picture.levels = int(shape.left.size());
}

// Tells the view the tree's boxes that went, then those that came or changed, a call after the
// call that made it.
void showNodes(std::vector<CallNode>& shown, std::vector<CallNode>&& nodes, BoardView& view) {
    auto byRow = [](const CallNode& a, const CallNode& b) { return a.row < b.row; };
    for (auto was = shown.rbegin(); was != shown.rend(); ++was)
        if (!std::binary_search(nodes.begin(), nodes.end(), *was, byRow))
            view.removeCallNode(was->row);
    auto was = shown.begin();
    for (const CallNode& node : nodes) {
        while (was != shown.end() && was->row < node.row) ++was;
        if (was == shown.end() || was->row != node.row || !(*was == node)) view.setCallNode(node);
    }
    shown = std::move(nodes);
}

}  // namespace

const char* stepSign(int step) {
    static const char* const kSigns[] = {"", "①", "②", "③"};
    return step >= 1 && step <= 3 ? kSigns[step] : "";
}

std::string callStepText(const Words& words, int n, int from, int via, int to, int step) {
    if (n == 1) return fill(words.onlyStep, {decimal(from), decimal(to)});
    switch (step) {
        case 1:
            return fill(words.firstStep, {decimal(n - 1), decimal(from), decimal(via)});
        case 2:
            return fill(words.middleStep, {decimal(n), decimal(from), decimal(to)});
        default:
            return fill(words.lastStep, {decimal(n - 1), decimal(via), decimal(to)});
    }
}

CallPicture callPicture(const GameState& s, const Words& words) {
    return callPicture(s, words, openCallRows(s));
}

CallPicture callPicture(const GameState& s, const Words& words, const std::vector<Int16>& open) {
    CallPicture picture;
    // A decomposition that has ended keeps its tree, every call finished, with no frame.
    if (open.empty() && !decompositionEnded(s)) return picture;
    for (std::size_t i = 0; i < open.size(); ++i) {
        const bool atWork = i + 1 == open.size();
        const int step = atWork ? s.traceEvents[shownTraceRow(s) + 1][kPosition]
                                : s.traceEvents[open[i + 1]][kPosition];
        picture.frames.push_back(frameOf(s, words, open[i], step, atWork));
    }
    addCalls(s, words, open, 1, 0, 0, picture.nodes);
    layOutTree(picture);
    return picture;
}

void showCallPicture(GameState& s, BoardView& view) {
    if (view.drawsCallPicture()) showCallPicture(s, view, openCallRows(s));
}

void showCallPicture(GameState& s, BoardView& view, const std::vector<Int16>& open) {
    if (!view.drawsCallPicture()) return;
    CallPicture picture = callPicture(s, view.words(), open);
    CallPictureShown& shown = s.callPicture;
    const bool pictured = !picture.nodes.empty();
    if (shown.noteShown != !pictured) {  // the note comes or goes; at start-up it is told
        shown.noteShown = !pictured;
        view.setCallPictureNote(pictured ? std::string() : view.words().callPictureNote);
    }
    if (picture.width != shown.width || picture.levels != shown.levels) {
        shown.width = picture.width;
        shown.levels = picture.levels;
        view.setCallTreeExtent(picture.width, picture.levels);
    }
    showNodes(shown.nodes, std::move(picture.nodes), view);
    const std::size_t count = picture.frames.size();
    if (count != shown.frames.size()) view.setCallFrameCount(int(count));
    for (std::size_t i = 0; i < count; ++i)
        if (i >= shown.frames.size() || !(shown.frames[i] == picture.frames[i]))
            view.setCallFrame(int(i), picture.frames[i]);
    shown.frames = std::move(picture.frames);
}

void redrawCallPicture(GameState& s, BoardView& view) {
    s.callPicture = CallPictureShown{};  // nothing told: the next showing tells everything
    showCallPicture(s, view);
}

void goBackToCall(GameState& s, BoardView& view, Int16 row) {
    if ((!s.traceActive && !decompositionEnded(s)) || row < 1 || row > s.traceCursor ||
        s.traceEvents[row][kKind] != kCallEvent)
        return;
    while (s.traceCursor > row && canUndo(s) &&
           s.history.steps[s.history.made - 1].kind == StepRecord::Kind::Decomposition)
        undoStep(s, view);
}

}  // namespace kestrom
