// The tools' options: which request a command line makes, and which files it names.
#include "cipher/command_line.h"

#include <gtest/gtest.h>

namespace kestrom::cipher {
namespace {

using Request = CommandLine::Request;

struct OptionCase {
    const char* label;
    std::vector<std::string> arguments;
    Request request;
    std::vector<std::string> files{};
    std::string option{};
};

std::ostream& operator<<(std::ostream& out, const OptionCase& c) {
    return out << c.label;
}

class CommandLineTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CommandLineTest, ReadsTheRequestAndTheFiles) {
    const OptionCase& c = GetParam();
    const CommandLine command = readCommandLine(c.arguments);
    EXPECT_EQ(command.request, c.request);
    EXPECT_EQ(command.files, c.request == Request::Shift ? c.files : command.files);
    EXPECT_EQ(command.option, c.option);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CommandLineTest,
    ::testing::Values(
        OptionCase{"Nothing", {}, Request::Shift},
        OptionCase{"FilesInOrder",
                   {"b.txt", "file:///a.txt", "c"},
                   Request::Shift,
                   {"b.txt", "file:///a.txt", "c"}},
        OptionCase{"EmptyArgumentIsAFile", {""}, Request::Shift, {""}},
        OptionCase{"LoneDashIsAFile", {"-"}, Request::Shift, {"-"}},
        OptionCase{"DoubleDashEndsTheOptions",
                   {"a", "--", "--help", "-x", "--"},
                   Request::Shift,
                   {"a", "--help", "-x", "--"}},
        OptionCase{"Help", {"a.txt", "--help"}, Request::Help},
        OptionCase{"ShortHelp", {"-h"}, Request::Help},
        OptionCase{"Version", {"--version", "a.txt"}, Request::Version},
        OptionCase{"FirstRequestDecides", {"--version", "--bogus", "--help"}, Request::Version},
        OptionCase{
            "UnknownBeforeHelp", {"--bogus", "--help"}, Request::UnknownOption, {}, "--bogus"},
        OptionCase{"QtOptionsAreNotTheTools",
                   {"-platform", "offscreen"},
                   Request::UnknownOption,
                   {},
                   "-platform"},
        OptionCase{"HelpWithAValue", {"--help=all"}, Request::UnknownOption, {}, "--help=all"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kestrom::cipher
