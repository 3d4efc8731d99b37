#pragma once
// The pieces of the recursion picture as a view is told them: the frames of the call stack and
// the boxes of the call tree of a recursion decomposition, each with its texts already in the
// user's language. The game derives them (see call_picture.h); a view only draws them.

#include <cstdint>
#include <string>

namespace kestrom {

// Where a step of a call stands: made, being made now, or still to come.
enum class StepState : std::uint8_t { ToDo, UnderWay, Done };

// One step of the call at work, as its frame lists it: "① 先把上面2个盘子从1号柱移到2号柱".
struct CallStep {
    std::string text;
    StepState state = StepState::ToDo;
    bool operator==(const CallStep&) const = default;
};

// One open call of the decomposition, as a frame of the call stack. Frames are counted from 0,
// the top call, down to the call at work, the innermost open call.
struct CallFrame {
    std::int16_t row = 0;  // the call's row in the decomposition: the same call in the tree
    std::string name;      // "tolvar(3,1,2,3)"
    bool atWork = false;
    // The call at work lists its steps (three, or one for a one-disc call); any other frame says
    // in one line which of its steps it waits in.
    CallStep steps[3];
    int stepCount = 0;
    std::string waiting;      // "等待第①步完成", for a frame that is not at work
    std::string description;  // what a screen reader says of the frame: the step it is in
    bool operator==(const CallFrame&) const = default;
};

// What a call of the tree has come to.
enum class CallState : std::uint8_t { NotYetCalled, Open, AtWork, Finished };

// One call shown in the tree, with its place. Places are in box widths across (the centre of the
// box; the tree is `width` boxes wide) and in levels down, the top call at level 0.
struct CallNode {
    std::int16_t row = 0;        // the call's row in the decomposition, naming the node
    std::int16_t parentRow = 0;  // the call that made it, 0 for the top call
    std::string name;            // "tolvar(3,1,2,3)"
    CallState state = CallState::NotYetCalled;
    std::string stateText;  // "未开始", "进行中", "当前调用", "已完成（7步）"
    int moves = 0;          // the moves a finished call made, 0 otherwise
    bool folded = false;    // calls below it are left out: they are finished or not made yet
    float x = 0;            // the centre of its box, in box widths from the tree's left edge
    int level = 0;
    bool operator==(const CallNode&) const = default;
};

}  // namespace kestrom
