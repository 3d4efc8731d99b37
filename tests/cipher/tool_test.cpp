// Both tools on real files, with the user's answers and the file system's failures scripted.
#include "cipher/tool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "scratch_folder.h"

namespace kestrom::cipher {
namespace {

using testing::modeOf;
using testing::readBytes;
using testing::ScratchFolder;
using testing::writeBytes;

// Answers the input box with a fixed text (or cancels) and keeps every message shown.
class ScriptedDialogs : public Dialogs {
  public:
    explicit ScriptedDialogs(std::optional<std::string> answer) : answer_(std::move(answer)) {}
    std::optional<std::string> ask(const std::string& prompt) override {
        prompts.push_back(prompt);
        return answer_;
    }
    void tell(const std::string& text) override { told.push_back(text); }

    std::vector<std::string> prompts;
    std::vector<std::string> told;

  private:
    std::optional<std::string> answer_;
};

// ---- files in, files out -----------------------------------------------------------------------

struct FileCase {
    const char* label;
    std::string original;
    std::string encrypted;  // after 加密
    std::string decrypted;  // after 解密 of the encrypted file
};

std::ostream& operator<<(std::ostream& out, const FileCase& c) {
    return out << c.label;
}

class ToolFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(ToolFileTest, EncryptsThenDecrypts) {
    const FileCase& c = GetParam();
    ScratchFolder folder;
    const std::string path = folder / "note.txt";
    writeBytes(path, c.original, 0640);

    ScriptedDialogs encrypt(path);
    EXPECT_EQ(runTool(Direction::Encrypt, encrypt), 0);
    EXPECT_EQ(encrypt.prompts, std::vector<std::string>{"请输入需要加密的文件名及路径"});
    EXPECT_EQ(encrypt.told, std::vector<std::string>{"加密已完成！！"});
    EXPECT_EQ(readBytes(path), c.encrypted);

    ScriptedDialogs decrypt(path);
    EXPECT_EQ(runTool(Direction::Decrypt, decrypt), 0);
    EXPECT_EQ(decrypt.prompts, std::vector<std::string>{"请输入需要解密的文件名及路径"});
    EXPECT_EQ(decrypt.told, std::vector<std::string>{"解密已完成！！"});
    EXPECT_EQ(readBytes(path), c.decrypted);

    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(folder.names(), std::set<std::string>{"note.txt"});  // no temporary file left
}

INSTANTIATE_TEST_SUITE_P(
    Files, ToolFileTest,
    ::testing::Values(
        // ',' becomes 0x15 and ' ' becomes TAB.
        FileCase{"OneLine", "Hello, world\r\n", "1NUUX\x15\x09`X[UM\r\n", "Hello, world\r\n"},
        FileCase{"NoLineEnd", "abc", "JKL\r\n", "abc\r\n"},
        // Without a carriage return the line feeds belong to the line and are shifted too.
        FileCase{"LineFeedsOnly", "ab\ncd\n", "JK\xFF\xF3LM\xFF\xF3\r\n", "ab\ncd\n\r\n"},
        FileCase{"EmptyFirstLine", "\r\n", "\r\n", "\r\n"},
        FileCase{"EmptyFirstLineThenMore", "\r\nkeep $ this\r\n", "\r\nkeep $ this\r\n",
                 "\r\nkeep $ this\r\n"},
        // 你好，世界 in GBK: every pair moves as one 16-bit code.
        FileCase{"ChineseText", "\xC4\xE3\xBA\xC3\xA3\xAC\xCA\xC0\xBD\xE7\r\n",
                 "\xC4\xCC\xBA\xAC\xA3\x95\xCA\xA9\xBD\xD0\r\n",
                 "\xC4\xE3\xBA\xC3\xA3\xAC\xCA\xC0\xBD\xE7\r\n"},
        // 第1章: pairs and a one-byte digit mixed.
        FileCase{"ChineseAndDigit",
                 "\xB5\xDA"
                 "1\xD5\xC2\r\n",
                 "\xB5\xC3\x1A\xD5\xAB\r\n",
                 "\xB5\xDA"
                 "1\xD5\xC2\r\n"},
        // The low byte borrows from the high byte: the pair is one number, not two bytes.
        FileCase{"PairBorrows", "\xB1\x05\r\n", "\xB0\xEE\r\n", "\xB1\x05\r\n"},
        FileCase{"Tab", "a\tb\r\n", "J\xFF\xF2K\r\n", "a\tb\r\n"},
        FileCase{"NulAndLowControls", std::string("\0\x16\x17\r\n", 5),
                 std::string("\xFF\xE9\xFF\xFF\0\r\n", 7), std::string("\0\x16\x17\r\n", 5)},
        FileCase{"LoneLastLeadByte", "ab\xB0\r\n", "JK\x99\r\n", "ab\xB0\r\n"},
        FileCase{"FurtherLinesKept", "abc\r\nline two\r\nlast $ line\nno end",
                 "JKL\r\nline two\r\nlast $ line\nno end",
                 "abc\r\nline two\r\nlast $ line\nno end"},
        FileCase{"ReturnWithoutLineFeed", "abc\rnext\n", "JKL\r\nnext\n", "abc\r\nnext\n"}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- failures leave the file as it was ---------------------------------------------------------

// The real file system, except that one kind of call fails with a chosen error.
class FailingFileSystem : public FileSystem {
  public:
    // MakeTemp: the folder takes no temporary file at all, named or unnamed.
    enum class Call { None, Read, MakeTemp, NameTemp, Write, Fsync, Rename };
    // `unnamedFiles` false: a file system without unnamed files, where the tool must fall back
    // to a named temporary file.
    FailingFileSystem(Call call, int error, bool unnamedFiles = true)
        : call_(call), error_(error), unnamedFiles_(unnamedFiles) {}

    ssize_t read(int fd, void* buffer, std::size_t size) override {
        return call_ == Call::Read ? fail() : FileSystem::read(fd, buffer, size);
    }
    int makeUnnamedTemp(const char* folder) override {
        if (!unnamedFiles_) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return call_ == Call::MakeTemp ? fail() : FileSystem::makeUnnamedTemp(folder);
    }
    int nameTemp(int fd, const char* path) override {
        return call_ == Call::NameTemp ? fail() : FileSystem::nameTemp(fd, path);
    }
    int makeTemp(char* pathTemplate) override {
        return call_ == Call::MakeTemp ? fail() : FileSystem::makeTemp(pathTemplate);
    }
    ssize_t write(int fd, const void* buffer, std::size_t size) override {
        // Let the first piece through, so that the temporary file is half written when it fails.
        if (call_ == Call::Write && writes_++ > 0) return fail();
        return FileSystem::write(fd, buffer, size);
    }
    int fsync(int fd) override { return call_ == Call::Fsync ? fail() : FileSystem::fsync(fd); }
    int rename(const char* from, const char* to) override {
        return call_ == Call::Rename ? fail() : FileSystem::rename(from, to);
    }

  private:
    int fail() {
        errno = error_;
        return -1;
    }
    Call call_;
    int error_;
    bool unnamedFiles_;
    int writes_ = 0;
};

enum class Target { File, Missing, Folder, Pipe };

struct FailureCase {
    const char* label;
    Direction direction;
    std::string content{};  // for Target::File
    mode_t mode;
    Target target = Target::File;
    FailingFileSystem::Call call = FailingFileSystem::Call::None;
    int error = 0;
    const char* says = "";                   // part of the message
    const char* answerSuffix = "";           // appended to the path typed
    std::optional<std::string> answer = "";  // replaces the path when set to nothing or ""
    bool typesPath = true;
    bool unnamedFiles = true;  // false: the file system has no unnamed temporary files
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << c.label;
}

class ToolFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ToolFailureTest, StopsWithAMessageAndChangesNothing) {
    const FailureCase& c = GetParam();
    ScratchFolder folder;
    const std::string path = folder / (c.target == Target::Folder ? "notes" : "note.txt");
    if (c.target == Target::File) writeBytes(path, c.content, c.mode);
    if (c.target == Target::Folder) std::filesystem::create_directory(path);
    if (c.target == Target::Pipe) {
        ASSERT_EQ(::mkfifo(path.c_str(), c.mode), 0);
    }
    const auto namesBefore = folder.names();

    ScriptedDialogs dialogs(c.typesPath ? std::optional<std::string>(path + c.answerSuffix)
                                        : c.answer);
    FailingFileSystem fs(c.call, c.error, c.unnamedFiles);
    EXPECT_NE(runTool(c.direction, dialogs, fs), 0);

    ASSERT_EQ(dialogs.told.size(), 1u);
    const std::string& message = dialogs.told[0];
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    if (c.typesPath) {
        EXPECT_NE(message.find(path), std::string::npos) << message;
    }
    EXPECT_EQ(message.find("已完成"), std::string::npos) << message;

    EXPECT_EQ(folder.names(), namesBefore);  // nothing created, nothing left behind
    if (c.target == Target::File) {
        EXPECT_EQ(readBytes(path), c.content);
        EXPECT_EQ(modeOf(path), c.mode);
    }
}

const std::string kText = "abc\r\nsecond line\r\n";

INSTANTIATE_TEST_SUITE_P(
    Failures, ToolFailureTest,
    ::testing::Values(
        FailureCase{.label = "Missing",
                    .direction = Direction::Encrypt,
                    .mode = 0,
                    .target = Target::Missing,
                    .says = "找不到"},
        FailureCase{.label = "PathNotTrimmed",
                    .direction = Direction::Encrypt,
                    .content = kText,
                    .mode = 0644,
                    .says = "找不到",
                    .answerSuffix = " "},
        FailureCase{.label = "Cancelled",
                    .direction = Direction::Encrypt,
                    .content = kText,
                    .mode = 0644,
                    .says = "已取消",
                    .answer = std::nullopt,
                    .typesPath = false},
        FailureCase{.label = "EmptyAnswer",
                    .direction = Direction::Decrypt,
                    .content = kText,
                    .mode = 0644,
                    .says = "空的",
                    .answer = "",
                    .typesPath = false},
        FailureCase{.label = "Folder",
                    .direction = Direction::Decrypt,
                    .mode = 0,
                    .target = Target::Folder,
                    .says = "文件夹"},
        // Nothing writes into the pipe, so reading it would find it empty.
        FailureCase{.label = "NamedPipe",
                    .direction = Direction::Encrypt,
                    .mode = 0644,
                    .target = Target::Pipe,
                    .says = "不是普通文件"},
        FailureCase{.label = "EmptyFile",
                    .direction = Direction::Encrypt,
                    .content = "",
                    .mode = 0644,
                    .says = "空的"},
        FailureCase{.label = "ReadOnly",
                    .direction = Direction::Encrypt,
                    .content = kText,
                    .mode = 0444,
                    .says = "只读"},
        FailureCase{.label = "ReadOnlyForOwnerOnly",
                    .direction = Direction::Decrypt,
                    .content = kText,
                    .mode = 0466,
                    .says = "只读"},
        FailureCase{.label = "DollarUnderEncrypt",
                    .direction = Direction::Encrypt,
                    .content = "pay $5\r\nrest\r\n",
                    .mode = 0600,
                    .says = "第 5 个字符“$”（第 5 个字节，字节 0x24）加密后会变成回车符"},
        FailureCase{.label = "MergeUnderDecrypt",
                    .direction = Direction::Decrypt,
                    .content = "akb\r\n",
                    .mode = 0600,
                    .says = "第 2 个字符“k”"},
        // 蚌 (B0 F6) becomes B1 0D under 解密: its low byte would end the line.
        FailureCase{.label = "ChineseUnderDecrypt",
                    .direction = Direction::Decrypt,
                    .content = "\xB0\xF6x\r\n",
                    .mode = 0600,
                    .says = "第 1 个字符“蚌”（第 1 个字节，字节 0xB0 0xF6）解密后会变成回车符"},
        FailureCase{.label = "CannotRead",
                    .direction = Direction::Encrypt,
                    .content = kText,
                    .mode = 0644,
                    .call = FailingFileSystem::Call::Read,
                    .error = EIO,
                    .says = "无法读取"},
        FailureCase{.label = "FolderRefusesTemp",
                    .direction = Direction::Encrypt,
                    .content = kText,
                    .mode = 0644,
                    .call = FailingFileSystem::Call::MakeTemp,
                    .error = EACCES,
                    .says = "不允许创建临时文件"},
        FailureCase{.label = "WriteFails",
                    .direction = Direction::Encrypt,
                    .content = kText,
                    .mode = 0640,
                    .call = FailingFileSystem::Call::Write,
                    .error = ENOSPC,
                    .says = "无法写入"},
        FailureCase{.label = "NamingTheNewContentFails",
                    .direction = Direction::Decrypt,
                    .content = kText,
                    .mode = 0640,
                    .call = FailingFileSystem::Call::NameTemp,
                    .error = ENOSPC,
                    .says = "无法写入"},
        FailureCase{.label = "SyncFails",
                    .direction = Direction::Decrypt,
                    .content = kText,
                    .mode = 0640,
                    .call = FailingFileSystem::Call::Fsync,
                    .error = EIO,
                    .says = "无法写入"},
        FailureCase{.label = "RenameFails",
                    .direction = Direction::Encrypt,
                    .content = kText,
                    .mode = 0640,
                    .call = FailingFileSystem::Call::Rename,
                    .error = EBUSY,
                    .says = "无法写入"},
        // Where the file system has no unnamed files the temporary file is named from the
        // start, and is removed again whatever fails.
        FailureCase{.label = "NamedTempFolderRefuses",
                    .direction = Direction::Encrypt,
                    .content = kText,
                    .mode = 0644,
                    .call = FailingFileSystem::Call::MakeTemp,
                    .error = EACCES,
                    .says = "不允许创建临时文件",
                    .unnamedFiles = false},
        FailureCase{.label = "NamedTempWriteFails",
                    .direction = Direction::Encrypt,
                    .content = kText,
                    .mode = 0640,
                    .call = FailingFileSystem::Call::Write,
                    .error = ENOSPC,
                    .says = "无法写入",
                    .unnamedFiles = false},
        FailureCase{.label = "NamedTempRenameFails",
                    .direction = Direction::Decrypt,
                    .content = kText,
                    .mode = 0600,
                    .call = FailingFileSystem::Call::Rename,
                    .error = EBUSY,
                    .says = "无法写入",
                    .unnamedFiles = false}),
    [](const auto& info) { return std::string(info.param.label); });

// Without unnamed temporary files the tools work as well, through a named one.
TEST(ToolFallBackTest, ShiftsThroughANamedTemporaryFile) {
    ScratchFolder folder;
    const std::string path = folder / "note.txt";
    writeBytes(path, "abc\r\nkeep\r\n", 0604);
    FailingFileSystem noUnnamedFiles(FailingFileSystem::Call::None, 0, false);
    ScriptedDialogs encrypt(path);
    EXPECT_EQ(runTool(Direction::Encrypt, encrypt, noUnnamedFiles), 0);
    EXPECT_EQ(readBytes(path), "JKL\r\nkeep\r\n");
    EXPECT_EQ(modeOf(path), 0604u);
    EXPECT_EQ(folder.names(), std::set<std::string>{"note.txt"});
}

// ---- the round trip holds for any GBK text -----------------------------------------------------

// One- and two-byte GBK characters, without carriage returns or "$".
std::string randomGbkText(std::mt19937& rng, int characters) {
    std::uniform_int_distribution<> kind(0, 2), ascii(0, 0x7F), lead(0x81, 0xFE), trail(0x40, 0xFD);
    std::string text;
    for (int i = 0; i < characters; ++i) {
        if (kind(rng) == 0) {
            int c = '\r';
            while (c == '\r' || c == '$') c = ascii(rng);
            text += static_cast<char>(c);
        } else {
            const int t = trail(rng);
            text += static_cast<char>(lead(rng));
            text += static_cast<char>(t == 0x7F ? 0xFE : t);  // 0x7F is no GBK trail byte
        }
    }
    return text;
}

TEST(ToolRoundTripTest, EncryptThenDecryptGivesBackTheBytes) {
    std::mt19937 rng(5);
    ScratchFolder folder;
    const std::string path = folder / "round.txt";
    for (int round = 0; round < 200; ++round) {
        const std::string first = randomGbkText(rng, std::uniform_int_distribution<>(0, 300)(rng));
        const std::string original = first + "\r\n" + randomGbkText(rng, 20) + "\r\n";
        writeBytes(path, original);
        ScriptedDialogs encrypt(path), decrypt(path);
        ASSERT_EQ(runTool(Direction::Encrypt, encrypt), 0) << encrypt.told.at(0);
        ASSERT_EQ(runTool(Direction::Decrypt, decrypt), 0) << decrypt.told.at(0);
        ASSERT_EQ(readBytes(path), original) << "round " << round;
    }
}

// A first line far longer than the parts it is shifted and checked in.
// ---- every message, word for word ----------------------------------------------------------

// What the tools say about each outcome, exactly as a Chinese user reads it.
struct MessageCase {
    const char* label;
    Direction direction;
    FileOutcome outcome;
    std::string says;  // with {reason} standing for the system's words for the error
};

std::ostream& operator<<(std::ostream& out, const MessageCase& c) {
    return out << c.label;
}

class ToolMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ToolMessageTest, SaysExactlyWhatHappened) {
    const MessageCase& c = GetParam();
    std::string expected = c.says;
    if (const auto at = expected.find("{reason}"); at != std::string::npos)
        expected.replace(at, 8, std::strerror(c.outcome.error));
    EXPECT_EQ(messageFor(c.outcome, "/tmp/笔记.txt", c.direction,
                         toolWordsIn(sourceLanguage(), c.direction)),
              expected);
}

FileOutcome outcome(Problem problem, int error = 0) {
    FileOutcome o;
    o.problem = problem;
    o.error = error;
    return o;
}

// A character the shift cannot carry: its kind, number, first byte's offset, code and bytes.
FileOutcome faulty(Fault::Kind kind, std::size_t character, std::size_t offset, std::int16_t code,
                   std::string bytes) {
    FileOutcome o;
    o.problem = kind == Fault::Kind::Overflow ? Problem::Overflow : Problem::NotReversible;
    o.fault = Fault{kind, character, offset, bytes.size(), code};
    o.character = std::move(bytes);
    return o;
}

using Kind = Fault::Kind;
const std::string kPath = "\n/tmp/笔记.txt";
const std::string kNoChange = "\n文件未作任何改动。";

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ToolMessageTest,
    ::testing::Values(
        MessageCase{"Done", Direction::Encrypt, outcome(Problem::None), "加密已完成！！"},
        MessageCase{"DoneDecrypt", Direction::Decrypt, outcome(Problem::None), "解密已完成！！"},
        MessageCase{"NotFound", Direction::Encrypt, outcome(Problem::NotFound, ENOENT),
                    "找不到这个文件：" + kPath + "（{reason}）"},
        MessageCase{"Folder", Direction::Decrypt, outcome(Problem::Folder),
                    "这是一个文件夹，不是文件：" + kPath},
        MessageCase{"NotRegularFile", Direction::Encrypt, outcome(Problem::NotRegularFile),
                    "这不是普通文件，不能改写：" + kPath},
        MessageCase{"Empty", Direction::Encrypt, outcome(Problem::Empty),
                    "文件是空的，没有可加密的内容：" + kPath},
        MessageCase{"EmptyDecrypt", Direction::Decrypt, outcome(Problem::Empty),
                    "文件是空的，没有可解密的内容：" + kPath},
        MessageCase{"ReadOnly", Direction::Decrypt, outcome(Problem::ReadOnly),
                    "文件是只读的，不能改写：" + kPath + kNoChange},
        MessageCase{"CannotRead", Direction::Encrypt, outcome(Problem::CannotRead, EIO),
                    "无法读取这个文件：" + kPath + "（{reason}）"},
        MessageCase{"FolderRefusesTemp", Direction::Decrypt,
                    outcome(Problem::FolderRefusesTemp, EACCES),
                    "文件所在的文件夹不允许创建临时文件，无法安全地改写文件：" + kPath +
                        "（{reason}）" + kNoChange},
        MessageCase{"CannotWrite", Direction::Encrypt, outcome(Problem::CannotWrite, ENOSPC),
                    "无法写入文件：" + kPath + "（{reason}）" + kNoChange},
        MessageCase{"CannotWriteWithoutReason", Direction::Encrypt,
                    outcome(Problem::CannotWrite, 0), "无法写入文件：" + kPath + kNoChange},
        MessageCase{"Overflow", Direction::Decrypt, faulty(Kind::Overflow, 2, 3, -1, "\xFF\xFF"),
                    "无法解密：第 3 个字符（第 4 个字节，字节 0xFF 0xFF）的字符代码 -1 移动 23 "
                    "后超出 16 位整数的范围。" +
                        kNoChange + kPath},
        MessageCase{"BecomesReturn", Direction::Encrypt,
                    faulty(Kind::NotReversible, 4, 4, '$', "$"),
                    "无法加密：第 5 个字符“$”（第 5 个字节，字节 0x24）加密后会变成回车符，截断这一"
                    "行，解密不能原样还原。" +
                        kNoChange + kPath},
        MessageCase{"ReadAsAnother", Direction::Decrypt,
                    faulty(Kind::NotReversible, 1, 1, 'k', "k"),
                    "无法解密：第 2 个字符“k”（第 2 个字节，字节 0x6B）解密后会与相邻的字节读成别"
                    "的字符，加密不能原样还原。" +
                        kNoChange + kPath},
        MessageCase{"PairBecomesReturn", Direction::Decrypt,
                    faulty(Kind::NotReversible, 0, 0, std::int16_t(0xB0F6), "\xB0\xF6"),
                    "无法解密：第 1 个字符“蚌”（第 1 个字节，字节 0xB0 0xF6）解密后会变成回车符，"
                    "截断这一行，加密不能原样还原。" +
                        kNoChange + kPath},
        MessageCase{"ControlWithoutGlyph", Direction::Encrypt,
                    faulty(Kind::NotReversible, 0, 0, 1, "\x01"),
                    "无法加密：第 1 个字符（第 1 个字节，字节 0x01）加密后会与相邻的字节读成别的字"
                    "符，解密不能原样还原。" +
                        kNoChange + kPath}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ToolCancelTest, CancellingOrAnsweringNothingNamesTheTool) {
    struct Case {
        Direction direction;
        std::optional<std::string> answer;
        const char* says;
    };
    for (const Case& c :
         {Case{Direction::Encrypt, std::nullopt, "已取消：没有输入文件名，没有文件被加密。"},
          Case{Direction::Decrypt, std::nullopt, "已取消：没有输入文件名，没有文件被解密。"},
          Case{Direction::Encrypt, "", "输入的文件名及路径是空的，没有文件被加密。"},
          Case{Direction::Decrypt, "", "输入的文件名及路径是空的，没有文件被解密。"}}) {
        ScriptedDialogs dialogs(c.answer);
        EXPECT_NE(runTool(c.direction, dialogs), 0);
        EXPECT_EQ(dialogs.told, std::vector<std::string>{c.says});
    }
}

TEST(ToolLongLineTest, ShiftsAndRestoresALineOfManyParts) {
    std::mt19937 rng(8);
    ScratchFolder folder;
    const std::string path = folder / "long.txt";
    const std::string line = randomGbkText(rng, 700000);
    const std::string rest = "\r\n" + randomGbkText(rng, 50) + "$\r\n";
    writeBytes(path, line + rest);

    ScriptedDialogs encrypt(path);
    ASSERT_EQ(runTool(Direction::Encrypt, encrypt), 0) << encrypt.told.at(0);
    const LineOutcome expected = shiftLine(line, Direction::Encrypt);
    ASSERT_FALSE(expected.fault);
    EXPECT_TRUE(readBytes(path) == expected.shifted + rest) << "the encrypted file differs";

    ScriptedDialogs decrypt(path);
    ASSERT_EQ(runTool(Direction::Decrypt, decrypt), 0) << decrypt.told.at(0);
    EXPECT_TRUE(readBytes(path) == line + rest) << "the decrypted file differs";
}

TEST(ToolLongLineTest, RefusesACharacterFarIntoALongLine) {
    ScratchFolder folder;
    const std::string path = folder / "long.txt";
    std::string line(900000, 'a');
    line[777777] = '$';
    writeBytes(path, line + "\r\n");

    ScriptedDialogs encrypt(path);
    EXPECT_NE(runTool(Direction::Encrypt, encrypt), 0);
    ASSERT_EQ(encrypt.told.size(), 1u);
    EXPECT_NE(encrypt.told[0].find("第 777778 个字符“$”"), std::string::npos) << encrypt.told[0];
    EXPECT_TRUE(readBytes(path) == line + "\r\n") << "the file changed";
    EXPECT_EQ(folder.names(), std::set<std::string>{"long.txt"});
}

// A link is followed: the file it names is rewritten and the link stays a link.
TEST(ToolLinkTest, RewritesTheFileBehindASymbolicLink) {
    ScratchFolder folder;
    writeBytes(folder / "real.txt", "abc\r\n");
    std::filesystem::create_symlink("real.txt", folder / "link.txt");
    ScriptedDialogs dialogs(folder / "link.txt");
    ASSERT_EQ(runTool(Direction::Encrypt, dialogs), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.txt"));
    EXPECT_EQ(readBytes(folder / "real.txt"), "JKL\r\n");
}

}  // namespace
}  // namespace kestrom::cipher
