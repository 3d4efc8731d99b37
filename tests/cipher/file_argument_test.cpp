// What a file named to a tool means: a path as given, or a file:// address read as its path.
#include "cipher/file_argument.h"

#include <gtest/gtest.h>

namespace kestrom::cipher {
namespace {

using Kind = FileArgument::Kind;

struct ArgumentCase {
    const char* label;
    std::string given;
    Kind kind;
    std::string path{};  // for Kind::Path
    std::string host{};  // for Kind::OtherHost
};

std::ostream& operator<<(std::ostream& out, const ArgumentCase& c) {
    return out << c.label;
}

class FileArgumentTest : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(FileArgumentTest, ReadsWhatTheArgumentNames) {
    const ArgumentCase& c = GetParam();
    const FileArgument read = readFileArgument(c.given);
    EXPECT_EQ(read.kind, c.kind) << c.given;
    EXPECT_EQ(read.path, c.path) << c.given;
    EXPECT_EQ(read.host, c.host) << c.given;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, FileArgumentTest,
    ::testing::Values(
        // Paths are taken exactly as given: nothing decoded, nothing trimmed.
        ArgumentCase{"AbsolutePath", "/tmp/笔记 1.txt", Kind::Path, "/tmp/笔记 1.txt"},
        ArgumentCase{"RelativePath", "notes/a b.txt ", Kind::Path, "notes/a b.txt "},
        ArgumentCase{"PercentInAPath", "/tmp/100%41%.txt", Kind::Path, "/tmp/100%41%.txt"},
        ArgumentCase{"ColonInAPath", "notes:draft.txt", Kind::Path, "notes:draft.txt"},
        ArgumentCase{"AddressBehindDotSlash", "./http://x", Kind::Path, "./http://x"},
        // file:// addresses as file managers hand them over.
        ArgumentCase{"EscapedChineseAndSpace", "file:///tmp/%E7%AC%94%E8%AE%B0%201.txt", Kind::Path,
                     "/tmp/笔记 1.txt"},
        ArgumentCase{"LowerCaseEscapes", "file:///tmp/%e7%ac%94%e8%ae%b0.txt", Kind::Path,
                     "/tmp/笔记.txt"},
        ArgumentCase{"UnescapedChineseAndSpace", "file:///tmp/笔记 1.txt", Kind::Path,
                     "/tmp/笔记 1.txt"},
        ArgumentCase{"EscapedPercentIsDecodedOnce", "file:///tmp/100%2541.txt", Kind::Path,
                     "/tmp/100%41.txt"},
        ArgumentCase{"EscapedHashAndQuestionMark", "file:///tmp/C%23%3F.txt", Kind::Path,
                     "/tmp/C#?.txt"},
        ArgumentCase{"Localhost", "file://localhost/tmp/a.txt", Kind::Path, "/tmp/a.txt"},
        ArgumentCase{"SchemeAndHostInCapitals", "FILE://LocalHost/tmp/a.txt", Kind::Path,
                     "/tmp/a.txt"},
        ArgumentCase{"NoAuthority", "file:/tmp/a.txt", Kind::Path, "/tmp/a.txt"},
        ArgumentCase{"NotUtf8", "file:///tmp/%B1%CA.txt", Kind::Path, "/tmp/\xB1\xCA.txt"},
        // Addresses of anything but a file here.
        ArgumentCase{"Http", "http://example.org/a.txt", Kind::OtherScheme},
        ArgumentCase{"Sftp", "sftp://host/home/a.txt", Kind::OtherScheme},
        ArgumentCase{"SchemeWithPlusDotDash", "svn+ssh.x-y://host/a", Kind::OtherScheme},
        ArgumentCase{"OtherHost", "file://server/share/a.txt", Kind::OtherHost, "", "server"},
        ArgumentCase{"OtherHostWithoutPath", "file://server", Kind::OtherHost, "", "server"},
        // file:// addresses from which no path can be read.
        ArgumentCase{"BrokenEscape", "file:///tmp/%zz.txt", Kind::Unreadable},
        ArgumentCase{"EscapeCutShort", "file:///tmp/a%2", Kind::Unreadable},
        ArgumentCase{"PercentAtTheEnd", "file:///tmp/a%", Kind::Unreadable},
        ArgumentCase{"EscapedNul", "file:///tmp/a%00.txt", Kind::Unreadable},
        ArgumentCase{"Query", "file:///tmp/a.txt?x=1", Kind::Unreadable},
        ArgumentCase{"Fragment", "file:///tmp/C#.txt", Kind::Unreadable},
        ArgumentCase{"RelativeFileAddress", "file:a.txt", Kind::Unreadable},
        ArgumentCase{"NoPathAtAll", "file://", Kind::Unreadable},
        ArgumentCase{"LocalhostWithoutPath", "file://localhost", Kind::Unreadable}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kestrom::cipher
