// Reading a run's record from the harness's lines: every kind of event, and anything else a
// broken or hostile stream can hold.

#include "program_run.h"

#include <gtest/gtest.h>

namespace kestrom {
namespace {

// Feeds all bytes at once and then calls finish, so a last line without a line end is read as
// well.
std::vector<RunEvent> read(std::string_view bytes) {
    RunRecordReader reader;
    reader.feed(bytes);
    reader.finish();
    return reader.events();
}

// Sets only kind and line and leaves every other field at its default, so whole events can be
// compared with ==.
RunEvent event(RunEvent::Kind kind, int line = 0) {
    RunEvent e;
    e.kind = kind;
    e.line = line;
    return e;
}

TEST(RunRecord, ReadsEveryKindOfEvent) {
    // Fields are split on tabs, and escapes inside a field are decoded. In the move, 'a\tb' gets a
    // real tab, and the output "x\\y\n" becomes x, a backslash, y and a newline. A call carries
    // its line, its def line, its name, then its arguments as written, including "c=3".
    const auto events = read(
        "start\t1\t3\n"
        "call\t10\t2\ttolvar\t3\t1\t2\tc=3\n"
        "move\t4\t1\t'a\\tb'\n"
        "line\t7\n"
        "output\tx\\\\y\\n\n"
        "output-cut\n"
        "return\t4\tvalue\tNone\n"
        "return\t5\traise\tNameError\n"
        "fault\terror\t2\tNameError\tname 'mvoe' is not defined\n");
    ASSERT_EQ(events.size(), 9u);
    EXPECT_EQ(events[0].kind, RunEvent::Kind::Start);
    EXPECT_EQ(events[1].name, "tolvar");
    EXPECT_EQ(events[1].line, 10);
    EXPECT_EQ(events[1].defLine, 2);
    EXPECT_EQ(events[1].values, (std::vector<std::string>{"3", "1", "2", "c=3"}));
    EXPECT_EQ(events[2].values, (std::vector<std::string>{"1", "'a\tb'"}));
    EXPECT_EQ(events[3], event(RunEvent::Kind::Line, 7));
    EXPECT_EQ(events[4].text, "x\\y\n");
    EXPECT_EQ(events[5].kind, RunEvent::Kind::OutputCut);
    EXPECT_FALSE(events[6].raised);
    EXPECT_EQ(events[6].text, "None");
    EXPECT_TRUE(events[7].raised);
    EXPECT_EQ(events[8].fault, RunFault::Error);
    EXPECT_EQ(events[8].name, "NameError");
    EXPECT_EQ(events[8].text, "name 'mvoe' is not defined");
}

TEST(RunRecord, ReadsEachFault) {
    struct Case {
        const char* line;
        RunFault fault;
        int column;
        const char* cause;
    };
    // A syntax fault carries line, column and a known cause word followed by its message. The
    // other faults carry only a line, leaving column 0 and the cause empty.
    const Case cases[] = {
        {"fault\tsyntax\t3\t9\tbracket\t'(' was never closed", RunFault::Syntax, 9, "bracket"},
        {"fault\tdepth\t2", RunFault::Depth, 0, ""},
        {"fault\tmoves\t4", RunFault::Moves, 0, ""},
        {"fault\tcalls\t4", RunFault::Calls, 0, ""},
        {"fault\ttime\t4", RunFault::Time, 0, ""}};
    for (const Case& c : cases) {
        const auto events = read(c.line);
        ASSERT_EQ(events.size(), 1u) << c.line;
        EXPECT_EQ(events[0].fault, c.fault) << c.line;
        EXPECT_EQ(events[0].column, c.column) << c.line;
        EXPECT_EQ(events[0].name, c.cause) << c.line;
    }
}

TEST(RunRecord, DropsLinesThatAreNoEvent) {
    // Each of these lines is dropped; the move after them is still read.
    const char* kBroken[] = {
        "",
        "garbage",
        "move\t4\t1",                        // a value missing
        "move\tx\t1\t2",                     // a line that is no number
        "move\t-4\t1\t2",                    // nor is a signed one
        "move\t12345678\t1\t2",              // nor one past a million
        "call\t1\t1\t",                      // no name
        "return\t1\tmaybe\tNone",            // neither value nor raise
        "fault\tsyntax\t1\t1\twhatever\tx",  // a cause the game does not know
        "fault\tsyntax\t1\t1\tcolon",        // its message missing
        "fault\tlost\t1",                    // a fault the game does not know
        "fault\tdepth\t1\textra",            // a field too many
        "end\tnow",
        "output-cut\tx",
        "line",
    };
    // Each broken line is followed by a good move. Exactly one Move event means the broken line
    // produced nothing and did not disturb the next line.
    for (const char* broken : kBroken) {
        const auto events = read(std::string(broken) + "\nmove\t1\t1\t3\n");
        ASSERT_EQ(events.size(), 1u) << broken;
        EXPECT_EQ(events[0].kind, RunEvent::Kind::Move) << broken;
    }
}

TEST(RunRecord, NothingAfterItsLastWordCounts) {
    RunRecordReader reader;
    // Once "end" is read, later lines are ignored. ended() is already true without finish, and
    // moves() counts only the move before it.
    reader.feed("move\t1\t1\t3\nend\nmove\t1\t1\t2\nfault\tdepth\t1\n");
    EXPECT_TRUE(reader.ended());
    ASSERT_EQ(reader.events().size(), 2u);
    EXPECT_EQ(reader.events()[1].kind, RunEvent::Kind::End);
    EXPECT_EQ(reader.moves(), 1);
}

TEST(RunRecord, ReadsPiecesOfAnySizeAlike) {
    const std::string stream =
        "start\t1\t2\ncall\t5\t1\tf\t2\t'\xE5\x86\x99'"
        "\nmove\t2\t1\t2\noutput\t\xE4\xBD\xA0\\n\nend";
    const auto whole = read(stream);
    ASSERT_EQ(whole.size(), 5u);
    EXPECT_EQ(whole[1].values[1], "'写'");
    // The stream is cut into pieces of 1 to 7 bytes, which splits multi-byte UTF-8 characters and
    // line ends. Each way must give the same events as the whole stream, and finish reads the
    // closing "end" that has no line end.
    for (std::size_t size = 1; size <= 7; ++size) {
        RunRecordReader reader;
        for (std::size_t i = 0; i < stream.size(); i += size)
            reader.feed(std::string_view(stream).substr(i, size));
        reader.finish();
        EXPECT_EQ(reader.events(), whole) << "pieces of " << size;
    }
}

TEST(RunRecord, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // Under UTF-8 rules a lone 0xFF and a lead byte cut short by "(" each become one U+FFFD. An
    // encoded surrogate gives three, one per byte, while the valid bytes around them stay.
    const auto events = read("output\ta\xFF\xC3(\xED\xA0\x80z\n");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, "a\xEF\xBF\xBD\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz");
    EXPECT_FALSE(isValidUtf8("\xC0\x80"));  // an overlong zero
    EXPECT_TRUE(isValidUtf8("tolvar(写, 1)"));
}

TEST(RunRecord, AnOverLongLineIsDroppedWhole) {
    RunRecordReader reader;
    // Its content alone already fills kMaxRunLineBytes, so the line with its prefix passes the
    // limit. It is dropped whole, up to its line end, and reading resumes with the move after it,
    // leaving 2 events.
    const std::string longOutput = "output\t" + std::string(kMaxRunLineBytes, 'x');
    // Fed in pieces, so that the reader never holds more than its limit.
    reader.feed("move\t1\t1\t2\n");
    for (std::size_t i = 0; i < longOutput.size(); i += 4096)
        reader.feed(std::string_view(longOutput).substr(i, 4096));
    reader.feed("\nmove\t1\t1\t3\n");
    reader.finish();
    ASSERT_EQ(reader.events().size(), 2u);
    EXPECT_EQ(reader.events()[1].values[1], "3");
}

TEST(RunRecord, ALastLineWithoutItsLineEndIsReadAtTheEnd) {
    RunRecordReader reader;
    reader.feed("move\t1\t1\t2\nend");
    // The trailing "end" has no line end, so it is held back until finish reads it.
    EXPECT_FALSE(reader.ended());
    reader.finish();
    EXPECT_TRUE(reader.ended());
}

}  // namespace
}  // namespace kestrom
