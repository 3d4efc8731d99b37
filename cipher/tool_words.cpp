// The tools' texts, marked for the catalogue with their Chinese sources.

#include "cipher/tool_words.h"

namespace kestrom::cipher {

namespace {

void encryptWords(const Language& language, ToolWords& w) {
    const auto& text = language.text;
    //: The tool's name, shown as the title of its boxes
    w.name = text(catalogueText("Encrypt", "加密"));
    w.prompt = text(catalogueText("Encrypt", "请输入需要加密的文件名及路径"));
    w.done = text(catalogueText("Encrypt", "加密已完成！！"));
    w.cancelled = text(catalogueText("Encrypt", "已取消：没有输入文件名，没有文件被加密。"));
    w.emptyPath = text(catalogueText("Encrypt", "输入的文件名及路径是空的，没有文件被加密。"));
    //: %1 the path
    w.emptyFile = text(catalogueText("Encrypt", "文件是空的，没有可加密的内容：\n%1"));
    //: %1 which character, %2 its code, %3 the shift, %4 "the file has not been changed", %5 the
    //: path
    w.overflow = text(catalogueText(
        "Encrypt", "无法加密：%1的字符代码 %2 移动 %3 后超出 16 位整数的范围。\n%4\n%5"));
    //: %1 which character, %2 "the file has not been changed", %3 the path
    w.becomesReturn = text(catalogueText(
        "Encrypt", "无法加密：%1加密后会变成回车符，截断这一行，解密不能原样还原。\n%2\n%3"));
    //: %1 which character, %2 "the file has not been changed", %3 the path
    w.readAsAnother = text(catalogueText(
        "Encrypt", "无法加密：%1加密后会与相邻的字节读成别的字符，解密不能原样还原。\n%2\n%3"));
    //: The usage --help prints: %1 the command, %2 the shift
    w.usage = text(catalogueText("Encrypt",
                                 "用法：%1 [文件]...\n"
                                 "把每个文件第一行的每个字符编码减去 %2，写回原文件。\n"
                                 "每个文件处理完后各显示一个消息框。\n"
                                 "文件可以是路径，也可以是 file:// 地址；\n"
                                 "不给文件时，在输入框中询问文件名及路径。\n"
                                 "\n"
                                 "  -h, --help     显示这段说明并退出\n"
                                 "      --version  显示版本并退出\n"
                                 "\n"
                                 "退出状态：每个文件都已加密时为 0，有文件未加密时为 1，\n"
                                 "选项无法识别时为 2。"));
}

void decryptWords(const Language& language, ToolWords& w) {
    const auto& text = language.text;
    //: The tool's name, shown as the title of its boxes
    w.name = text(catalogueText("Decrypt", "解密"));
    w.prompt = text(catalogueText("Decrypt", "请输入需要解密的文件名及路径"));
    w.done = text(catalogueText("Decrypt", "解密已完成！！"));
    w.cancelled = text(catalogueText("Decrypt", "已取消：没有输入文件名，没有文件被解密。"));
    w.emptyPath = text(catalogueText("Decrypt", "输入的文件名及路径是空的，没有文件被解密。"));
    //: %1 the path
    w.emptyFile = text(catalogueText("Decrypt", "文件是空的，没有可解密的内容：\n%1"));
    //: %1 which character, %2 its code, %3 the shift, %4 "the file has not been changed", %5 the
    //: path
    w.overflow = text(catalogueText(
        "Decrypt", "无法解密：%1的字符代码 %2 移动 %3 后超出 16 位整数的范围。\n%4\n%5"));
    //: %1 which character, %2 "the file has not been changed", %3 the path
    w.becomesReturn = text(catalogueText(
        "Decrypt", "无法解密：%1解密后会变成回车符，截断这一行，加密不能原样还原。\n%2\n%3"));
    //: %1 which character, %2 "the file has not been changed", %3 the path
    w.readAsAnother = text(catalogueText(
        "Decrypt", "无法解密：%1解密后会与相邻的字节读成别的字符，加密不能原样还原。\n%2\n%3"));
    //: The usage --help prints: %1 the command, %2 the shift
    w.usage = text(catalogueText("Decrypt",
                                 "用法：%1 [文件]...\n"
                                 "把每个文件第一行的每个字符编码加上 %2，写回原文件。\n"
                                 "每个文件处理完后各显示一个消息框。\n"
                                 "文件可以是路径，也可以是 file:// 地址；\n"
                                 "不给文件时，在输入框中询问文件名及路径。\n"
                                 "\n"
                                 "  -h, --help     显示这段说明并退出\n"
                                 "      --version  显示版本并退出\n"
                                 "\n"
                                 "退出状态：每个文件都已解密时为 0，有文件未解密时为 1，\n"
                                 "选项无法识别时为 2。"));
}

}  // namespace

ToolWords toolWordsIn(const Language& language, Direction d) {
    ToolWords w;
    if (d == Direction::Encrypt)
        encryptWords(language, w);
    else
        decryptWords(language, w);

    const auto& text = language.text;
    w.unchanged = text(catalogueText("Tool", "文件未作任何改动。"));
    //: %1 the system's own words for what went wrong
    w.systemReason = text(catalogueText("Tool", "（%1）"));
    //: %1 the path, %2 the system's reason
    w.notFound = text(catalogueText("Tool", "找不到这个文件：\n%1%2"));
    //: %1 the path
    w.folder = text(catalogueText("Tool", "这是一个文件夹，不是文件：\n%1"));
    //: %1 the path
    w.notRegularFile = text(catalogueText("Tool", "这不是普通文件，不能改写：\n%1"));
    //: %1 the path, %2 "the file has not been changed"
    w.readOnly = text(catalogueText("Tool", "文件是只读的，不能改写：\n%1\n%2"));
    //: %1 the path, %2 the system's reason
    w.cannotRead = text(catalogueText("Tool", "无法读取这个文件：\n%1%2"));
    //: %1 the path, %2 the system's reason, %3 "the file has not been changed"
    w.folderRefusesTemp = text(catalogueText(
        "Tool", "文件所在的文件夹不允许创建临时文件，无法安全地改写文件：\n%1%2\n%3"));
    //: %1 the path, %2 the system's reason, %3 "the file has not been changed"
    w.cannotWrite = text(catalogueText("Tool", "无法写入文件：\n%1%2\n%3"));
    //: %1 the path
    w.cannotProcess = text(catalogueText("Tool", "无法处理这个文件：\n%1"));
    //: %1 the address as given (http://..., sftp://...)
    w.otherScheme =
        text(catalogueText("Tool", "这个地址不是本机上的文件，只能处理本机上的文件：\n%1"));
    //: %1 the file:// address as given, %2 the other computer's name in it
    w.otherHost = text(catalogueText(
        "Tool", "这个地址指向另一台计算机（%2）上的文件，只能处理本机上的文件：\n%1"));
    //: %1 the file:// address as given
    w.unreadableAddress =
        text(catalogueText("Tool", "这个 file:// 地址写法有误，读不出文件的路径：\n%1"));
    //: On the terminal: %1 the command, %2 the option as given
    w.unknownOption = text(catalogueText("Tool", "%1：无法识别的选项“%2”"));
    //: %1 the character's number in the line, %2 the character, %3 the number of its first
    //: byte, %4 its bytes in hex, each after a space (" 0x24")
    w.character = text(catalogueText("Tool", "第 %1 个字符“%2”（第 %3 个字节，字节%4）"));
    //: %1 the character's number in the line, %2 the number of its first byte, %3 its bytes
    //: in hex, each after a space (" 0x01")
    w.characterWithoutGlyph = text(catalogueText("Tool", "第 %1 个字符（第 %2 个字节，字节%3）"));
    return w;
}

}  // namespace kestrom::cipher
