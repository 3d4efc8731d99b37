// Both tools started from a command line, as a terminal or a file manager's "Open with" starts
// them: the real programs, offscreen, their boxes answered from inside by the box answerer
// plugin, which records every window they show.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "scratch_folder.h"

namespace kestrom::cipher {
namespace {

using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

// A file of the scratch folder before and after the run; a name with a folder in it makes the
// folder too.
struct File {
    std::string name;
    std::string before;
    std::string after;
};

struct ProgramCase {
    const char* label;
    const char* program;                 // 加密 or 解密
    std::vector<std::string> arguments;  // "{dir}" stands for the scratch folder
    bool english;                        // started under an English locale, else the C locale
    int status;
    std::vector<std::string> shown;  // every window, in order, as the answerer records it
    std::string out{}, err{};
    std::vector<File> files{};
};

std::ostream& operator<<(std::ostream& out, const ProgramCase& c) {
    return out << c.label;
}

std::string inFolder(std::string text, const std::string& folder) {
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;)
        text.replace(at, 5, folder);
    return text;
}

struct Ended {
    int status = -1;
    std::string out, err;
    std::vector<std::string> shown;
};

// What the program wrote to standard error itself, without the line the offscreen platform
// writes for every dialog it shows.
std::string ownErrors(const std::string& written) {
    const std::string platformNote = "This plugin does not support propagateSizeHints()\n";
    std::string own = written;
    for (std::size_t at; (at = own.find(platformNote)) != std::string::npos;)
        own.erase(at, platformNote.size());
    return own;
}

// Starts `program` in `folder` as a user with only the given language settings would, and waits
// for it to end. The answerer's records go to `log`; `runtimeFolder` is the user's runtime
// folder, private to the user as a desktop session makes it.
Ended start(const char* program, const std::vector<std::string>& arguments, bool english,
            const std::string& folder, const std::string& log, const std::string& runtimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* setting : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(setting);
    environment.insert("LANG", english ? "en_US.UTF-8" : "C.UTF-8");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_PLUGIN_PATH", KESTROM_BOX_ANSWERER_PLUGINS);
    environment.insert("QT_QPA_GENERIC_PLUGINS", "kestromboxanswerer");
    environment.insert("BOX_ANSWERER_LOG", QString::fromStdString(log));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtimeFolder));
    QStringList given;
    for (const std::string& argument : arguments) given << QString::fromStdString(argument);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(folder));
    process.start(QString::fromUtf8(std::strcmp(program, "加密") == 0 ? KESTROM_ENCRYPT_TOOL
                                                                      : KESTROM_DECRYPT_TOOL),
                  given);
    Ended run;
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << program << " did not end within a minute";
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << program << " crashed";
    } else {
        run.status = process.exitCode();
    }
    run.out = process.readAllStandardOutput().toStdString();
    run.err = ownErrors(process.readAllStandardError().toStdString());
    if (std::filesystem::exists(log)) {
        const std::string records = readBytes(log);
        for (std::size_t at = 0, end; (end = records.find('\0', at)) != std::string::npos;
             at = end + 1)
            run.shown.push_back(records.substr(at, end - at));
    }
    return run;
}

class ToolProgramTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ToolProgramTest, TreatsEachFileOrAnswersOnTheTerminal) {
    const ProgramCase& c = GetParam();
    ScratchFolder folder, logFolder;
    std::set<std::string> names;
    for (const File& f : c.files) {
        const std::string path = folder / f.name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        writeBytes(path, f.before);
        names.insert(f.name.substr(0, f.name.find('/')));
    }
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments)
        arguments.push_back(inFolder(argument, folder.path()));
    std::vector<std::string> shown;
    for (const std::string& window : c.shown) shown.push_back(inFolder(window, folder.path()));

    const Ended run = start(c.program, arguments, c.english, folder.path(), logFolder / "shown",
                            logFolder.path());

    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.shown, shown);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, inFolder(c.err, folder.path()));
    for (const File& f : c.files) EXPECT_EQ(readBytes(folder / f.name), f.after) << f.name;
    EXPECT_EQ(folder.names(), names) << "a file was created or removed";
}

const std::string kEncryptUsage =
    "用法：加密 [文件]...\n"
    "把每个文件第一行的每个字符编码减去 23，写回原文件。\n"
    "每个文件处理完后各显示一个消息框。\n"
    "文件可以是路径，也可以是 file:// 地址；\n"
    "不给文件时，在输入框中询问文件名及路径。\n"
    "\n"
    "  -h, --help     显示这段说明并退出\n"
    "      --version  显示版本并退出\n"
    "\n"
    "退出状态：每个文件都已加密时为 0，有文件未加密时为 1，\n"
    "选项无法识别时为 2。\n";
const std::string kDecryptUsage =
    "用法：解密 [文件]...\n"
    "把每个文件第一行的每个字符编码加上 23，写回原文件。\n"
    "每个文件处理完后各显示一个消息框。\n"
    "文件可以是路径，也可以是 file:// 地址；\n"
    "不给文件时，在输入框中询问文件名及路径。\n"
    "\n"
    "  -h, --help     显示这段说明并退出\n"
    "      --version  显示版本并退出\n"
    "\n"
    "退出状态：每个文件都已解密时为 0，有文件未解密时为 1，\n"
    "选项无法识别时为 2。\n";
const std::string kEncryptUsageInEnglish =
    "Usage: 加密 [FILE]...\n"
    "Shift every character code of the first line of each FILE down by 23, in place.\n"
    "A message box reports on each file in turn.\n"
    "A FILE may be a path or a file:// address;\n"
    "without a FILE, an input box asks for the name and path of the file.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when every file was encrypted, 1 when any file was not encrypted,\n"
    "2 for an unknown option.\n";

const std::string kEncrypted = "message: 加密已完成！！";
const std::string kDecrypted = "message: 解密已完成！！";
const File kNote{"note.txt", "abc\r\nrest\r\n", "JKL\r\nrest\r\n"};
const File kNoteUntouched{"note.txt", "abc\r\nrest\r\n", "abc\r\nrest\r\n"};

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ToolProgramTest,
    ::testing::Values(
        ProgramCase{
            "PlainPath", "加密", {"{dir}/note.txt"}, false, 0, {kEncrypted}, "", "", {kNote}},
        ProgramCase{"RelativePathAfterDoubleDash",
                    "加密",
                    {"--", "-note.txt"},
                    false,
                    0,
                    {kEncrypted},
                    "",
                    "",
                    {{"-note.txt", "abc", "JKL\r\n"}}},
        ProgramCase{"AddressWithEscapesAndAChineseName",
                    "加密",
                    {"file://{dir}/%E7%AC%94%E8%AE%B0%201.txt"},
                    false,
                    0,
                    {kEncrypted},
                    "",
                    "",
                    {{"笔记 1.txt", "abc\r\n", "JKL\r\n"}}},
        ProgramCase{"LocalhostAddressUnescaped",
                    "解密",
                    {"file://localhost{dir}/笔记 1.txt"},
                    false,
                    0,
                    {kDecrypted},
                    "",
                    "",
                    {{"笔记 1.txt", "JKL\r\n", "abc\r\n"}}},
        ProgramCase{"TwoFiles",
                    "解密",
                    {"{dir}/a.txt", "file://{dir}/b.txt"},
                    false,
                    0,
                    {kDecrypted, kDecrypted},
                    "",
                    "",
                    {{"a.txt", "JKL\r\n", "abc\r\n"}, {"b.txt", "XYZ", "opq\r\n"}}},
        ProgramCase{"MissingFileThenAGoodOne",
                    "加密",
                    {"{dir}/gone.txt", "{dir}/note.txt"},
                    false,
                    1,
                    {"message: 找不到这个文件：\n{dir}/gone.txt（" +
                         std::string(std::strerror(ENOENT)) + "）",
                     kEncrypted},
                    "",
                    "",
                    {kNote}},
        ProgramCase{"HttpAddressThenAGoodOne",
                    "加密",
                    {"http://example.org/note.txt", "{dir}/note.txt"},
                    false,
                    1,
                    {"message: 这个地址不是本机上的文件，只能处理本机上的文件：\n"
                     "http://example.org/note.txt",
                     kEncrypted},
                    "",
                    "",
                    {kNote}},
        ProgramCase{
            "AddressOnAnotherComputer",
            "解密",
            {"file://elsewhere{dir}/note.txt"},
            false,
            1,
            {"message: 这个地址指向另一台计算机（elsewhere）上的文件，只能处理本机上的文件：\n"
             "file://elsewhere{dir}/note.txt"},
            "",
            "",
            {kNoteUntouched}},
        ProgramCase{"Folder",
                    "解密",
                    {"{dir}/笔记本"},
                    false,
                    1,
                    {"message: 这是一个文件夹，不是文件：\n{dir}/笔记本"},
                    "",
                    "",
                    {{"笔记本/page.txt", "JKL\r\n", "JKL\r\n"}}},
        ProgramCase{"RefusedFileKeptAmongGoodOnes",
                    "加密",
                    {"{dir}/pay.txt", "{dir}/note.txt"},
                    false,
                    1,
                    {"message: 无法加密：第 5 个字符“$”（第 5 个字节，字节 0x24）加密后会变成回车"
                     "符，截断这一行，解密不能原样还原。\n文件未作任何改动。\n{dir}/pay.txt",
                     kEncrypted},
                    "",
                    "",
                    {{"pay.txt", "pay $5\r\n", "pay $5\r\n"}, kNote}},
        ProgramCase{"NoFileAsksInTheInputBox",
                    "加密",
                    {},
                    false,
                    1,
                    {"input: 请输入需要加密的文件名及路径",
                     "message: 已取消：没有输入文件名，没有文件被加密。"},
                    "",
                    "",
                    {kNoteUntouched}},
        ProgramCase{"HelpInChinese",
                    "加密",
                    {"--help", "{dir}/note.txt"},
                    false,
                    0,
                    {},
                    kEncryptUsage,
                    "",
                    {kNoteUntouched}},
        ProgramCase{"HelpInEnglish", "加密", {"-h"}, true, 0, {}, kEncryptUsageInEnglish},
        ProgramCase{
            "Version", "解密", {"--version"}, true, 0, {}, "解密 (Kestrom) " KESTROM_VERSION "\n"},
        ProgramCase{"UnknownOption",
                    "解密",
                    {"{dir}/note.txt", "--bogus"},
                    false,
                    2,
                    {},
                    "",
                    "解密：无法识别的选项“--bogus”\n" + kDecryptUsage,
                    {kNoteUntouched}},
        ProgramCase{"UnknownOptionInEnglish",
                    "加密",
                    {"-x"},
                    true,
                    2,
                    {},
                    "",
                    "加密: unknown option '-x'\n" + kEncryptUsageInEnglish}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kestrom::cipher

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
