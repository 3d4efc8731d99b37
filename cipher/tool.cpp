// The steps of a tool as the user sees them: ask for the path, shift the file, report the outcome.

#include "cipher/tool.h"

#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace kestrom::cipher {
namespace {

constexpr ToolWords kEncrypt{"加密", "请输入需要加密的文件名及路径", "加密已完成！！"};
constexpr ToolWords kDecrypt{"解密", "请输入需要解密的文件名及路径", "解密已完成！！"};

constexpr const char* kUnchanged = "文件未作任何改动。";

std::string systemReason(int error) {
    return error == 0 ? std::string() : std::string("（") + std::strerror(error) + "）";
}

// A GBK character as UTF-8, or nothing if the bytes are not one.
std::string fromGbk(const std::string& gbk) {
    iconv_t convert = ::iconv_open("UTF-8", "GBK");
    if (convert == reinterpret_cast<iconv_t>(-1)) return {};
    std::string in = gbk;
    char out[16];
    char* inPtr = in.data();
    char* outPtr = out;
    std::size_t inLeft = in.size();
    std::size_t outLeft = sizeof out;
    const std::size_t done = ::iconv(convert, &inPtr, &inLeft, &outPtr, &outLeft);
    ::iconv_close(convert);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0) return {};
    return std::string(out, outPtr);
}

// The character as the user can recognise it: its glyph where it has one, where it starts, and
// its bytes, e.g. 第 5 个字符“$”（第 5 个字节，字节 0x24）.
std::string showCharacter(const Fault& fault, const std::string& bytes) {
    std::string glyph;
    if (bytes.size() == 1 && bytes[0] > ' ' && bytes[0] < 0x7F) glyph = bytes;
    if (bytes.size() == 2) glyph = fromGbk(bytes);
    std::string shown = "第 " + std::to_string(fault.character + 1) + " 个字符";
    if (!glyph.empty()) shown += "“" + glyph + "”";
    shown += "（第 " + std::to_string(fault.offset + 1) + " 个字节，字节";
    for (unsigned char b : bytes) {
        char hex[8];
        std::snprintf(hex, sizeof hex, " 0x%02X", b);
        shown += hex;
    }
    return shown + "）";
}

std::string irreversibleMessage(const FileOutcome& outcome, const std::string& path, Direction d) {
    const Fault& f = *outcome.fault;
    const ToolWords& words = wordsFor(d);
    const std::string at = showCharacter(f, outcome.character);
    if (f.kind == Fault::Kind::Overflow) {
        return std::string("无法") + words.name + "：" + at + "的字符代码 " +
               std::to_string(f.code) + " 移动 " + std::to_string(kKey) +
               " 后超出 16 位整数的范围。\n" + kUnchanged + "\n" + path;
    }
    // Say why, where it is plain: a character that becomes a carriage return ends the line.
    const auto shifted = shiftCode(f.code, d);
    const auto bits = static_cast<std::uint16_t>(shifted.value_or(0));
    const bool oneByte = shifted && *shifted >= 0 && *shifted <= 0xFF;
    const bool becomesReturn =
        shifted && (oneByte ? bits == '\r' : (bits >> 8) == '\r' || (bits & 0xFF) == '\r');
    const std::string why =
        becomesReturn ? "会变成回车符，截断这一行" : "会与相邻的字节读成别的字符";
    return std::string("无法") + words.name + "：" + at + words.name + "后" + why + "，" +
           wordsFor(opposite(d)).name + "不能原样还原。\n" + kUnchanged + "\n" + path;
}

}  // namespace

const ToolWords& wordsFor(Direction d) {
    return d == Direction::Encrypt ? kEncrypt : kDecrypt;
}

std::string cancelledMessage(Direction d) {
    return std::string("已取消：没有输入文件名，没有文件被") + wordsFor(d).name + "。";
}

std::string emptyPathMessage(Direction d) {
    return std::string("输入的文件名及路径是空的，没有文件被") + wordsFor(d).name + "。";
}

std::string messageFor(const FileOutcome& outcome, const std::string& path, Direction d) {
    const std::string reason = systemReason(outcome.error);
    switch (outcome.problem) {
        case Problem::None:
            return wordsFor(d).done;
        case Problem::NotFound:
            return "找不到这个文件：\n" + path + reason;
        case Problem::Folder:
            return "这是一个文件夹，不是文件：\n" + path;
        case Problem::NotRegularFile:
            return "这不是普通文件，不能改写：\n" + path;
        case Problem::Empty:
            return "文件是空的，没有可" + std::string(wordsFor(d).name) + "的内容：\n" + path;
        case Problem::ReadOnly:
            return "文件是只读的，不能改写：\n" + path + "\n" + kUnchanged;
        case Problem::CannotRead:
            return "无法读取这个文件：\n" + path + reason;
        case Problem::FolderRefusesTemp:
            return "文件所在的文件夹不允许创建临时文件，无法安全地改写文件：\n" + path + reason +
                   "\n" + kUnchanged;
        case Problem::CannotWrite:
            return "无法写入文件：\n" + path + reason + "\n" + kUnchanged;
        case Problem::Overflow:
        case Problem::NotReversible:
            return irreversibleMessage(outcome, path, d);
    }
    return "无法处理这个文件：\n" + path;
}

int runTool(Direction d, Dialogs& dialogs, FileSystem& fs) {
    const std::optional<std::string> path = dialogs.ask(wordsFor(d).prompt);
    if (!path) {
        dialogs.tell(cancelledMessage(d));
        return 1;
    }
    if (path->empty()) {
        dialogs.tell(emptyPathMessage(d));
        return 1;
    }
    const FileOutcome outcome = shiftFile(*path, d, fs);
    dialogs.tell(messageFor(outcome, *path, d));
    return outcome.problem == Problem::None ? 0 : 1;
}

}  // namespace kestrom::cipher
