<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Decrypt</name>
    <message>
        <source>解密</source>
        <extracomment>The tool&apos;s name, shown as the title of its boxes</extracomment>
        <translation>Decrypt</translation>
    </message>
    <message>
        <source>请输入需要解密的文件名及路径</source>
        <translation>Enter the name and path of the file to decrypt</translation>
    </message>
    <message>
        <source>解密已完成！！</source>
        <translation>Decryption complete!</translation>
    </message>
    <message>
        <source>已取消：没有输入文件名，没有文件被解密。</source>
        <translation>Cancelled: no file name was entered, so no file was decrypted.</translation>
    </message>
    <message>
        <source>输入的文件名及路径是空的，没有文件被解密。</source>
        <translation>The file name and path entered are empty, so no file was decrypted.</translation>
    </message>
    <message>
        <source>文件是空的，没有可解密的内容：
%1</source>
        <extracomment>%1 the path</extracomment>
        <translation>The file is empty: there is nothing in it to decrypt:
%1</translation>
    </message>
    <message>
        <source>无法解密：%1的字符代码 %2 移动 %3 后超出 16 位整数的范围。
%4
%5</source>
        <extracomment>%1 which character, %2 its code, %3 the shift, %4 &quot;the file has not been changed&quot;, %5 the path</extracomment>
        <translation>Cannot decrypt: the code %2 of %1, moved by %3, leaves the range of a 16-bit integer.
%4
%5</translation>
    </message>
    <message>
        <source>无法解密：%1解密后会变成回车符，截断这一行，加密不能原样还原。
%2
%3</source>
        <extracomment>%1 which character, %2 &quot;the file has not been changed&quot;, %3 the path</extracomment>
        <translation>Cannot decrypt: %1 would become a carriage return and cut the line short, so Encrypt could not give it back.
%2
%3</translation>
    </message>
    <message>
        <source>无法解密：%1解密后会与相邻的字节读成别的字符，加密不能原样还原。
%2
%3</source>
        <extracomment>%1 which character, %2 &quot;the file has not been changed&quot;, %3 the path</extracomment>
        <translation>Cannot decrypt: %1 would be read together with the byte next to it as another character, so Encrypt could not give it back.
%2
%3</translation>
    </message>
    <message>
        <source>用法：%1 [文件]...
把每个文件第一行的每个字符编码加上 %2，写回原文件。
每个文件处理完后各显示一个消息框。
文件可以是路径，也可以是 file:// 地址；
不给文件时，在输入框中询问文件名及路径。

  -h, --help     显示这段说明并退出
      --version  显示版本并退出

退出状态：每个文件都已解密时为 0，有文件未解密时为 1，
选项无法识别时为 2。</source>
        <extracomment>The usage --help prints: %1 the command, %2 the shift</extracomment>
        <translation>Usage: %1 [FILE]...
Shift every character code of the first line of each FILE up by %2, in place.
A message box reports on each file in turn.
A FILE may be a path or a file:// address;
without a FILE, an input box asks for the name and path of the file.

  -h, --help     show this help and exit
      --version  show the version and exit

Exit status: 0 when every file was decrypted, 1 when any file was not decrypted,
2 for an unknown option.</translation>
    </message>
</context>
<context>
    <name>Encrypt</name>
    <message>
        <source>加密</source>
        <extracomment>The tool&apos;s name, shown as the title of its boxes</extracomment>
        <translation>Encrypt</translation>
    </message>
    <message>
        <source>请输入需要加密的文件名及路径</source>
        <translation>Enter the name and path of the file to encrypt</translation>
    </message>
    <message>
        <source>加密已完成！！</source>
        <translation>Encryption complete!</translation>
    </message>
    <message>
        <source>已取消：没有输入文件名，没有文件被加密。</source>
        <translation>Cancelled: no file name was entered, so no file was encrypted.</translation>
    </message>
    <message>
        <source>输入的文件名及路径是空的，没有文件被加密。</source>
        <translation>The file name and path entered are empty, so no file was encrypted.</translation>
    </message>
    <message>
        <source>文件是空的，没有可加密的内容：
%1</source>
        <extracomment>%1 the path</extracomment>
        <translation>The file is empty: there is nothing in it to encrypt:
%1</translation>
    </message>
    <message>
        <source>无法加密：%1的字符代码 %2 移动 %3 后超出 16 位整数的范围。
%4
%5</source>
        <extracomment>%1 which character, %2 its code, %3 the shift, %4 &quot;the file has not been changed&quot;, %5 the path</extracomment>
        <translation>Cannot encrypt: the code %2 of %1, moved by %3, leaves the range of a 16-bit integer.
%4
%5</translation>
    </message>
    <message>
        <source>无法加密：%1加密后会变成回车符，截断这一行，解密不能原样还原。
%2
%3</source>
        <extracomment>%1 which character, %2 &quot;the file has not been changed&quot;, %3 the path</extracomment>
        <translation>Cannot encrypt: %1 would become a carriage return and cut the line short, so Decrypt could not give it back.
%2
%3</translation>
    </message>
    <message>
        <source>无法加密：%1加密后会与相邻的字节读成别的字符，解密不能原样还原。
%2
%3</source>
        <extracomment>%1 which character, %2 &quot;the file has not been changed&quot;, %3 the path</extracomment>
        <translation>Cannot encrypt: %1 would be read together with the byte next to it as another character, so Decrypt could not give it back.
%2
%3</translation>
    </message>
    <message>
        <source>用法：%1 [文件]...
把每个文件第一行的每个字符编码减去 %2，写回原文件。
每个文件处理完后各显示一个消息框。
文件可以是路径，也可以是 file:// 地址；
不给文件时，在输入框中询问文件名及路径。

  -h, --help     显示这段说明并退出
      --version  显示版本并退出

退出状态：每个文件都已加密时为 0，有文件未加密时为 1，
选项无法识别时为 2。</source>
        <extracomment>The usage --help prints: %1 the command, %2 the shift</extracomment>
        <translation>Usage: %1 [FILE]...
Shift every character code of the first line of each FILE down by %2, in place.
A message box reports on each file in turn.
A FILE may be a path or a file:// address;
without a FILE, an input box asks for the name and path of the file.

  -h, --help     show this help and exit
      --version  show the version and exit

Exit status: 0 when every file was encrypted, 1 when any file was not encrypted,
2 for an unknown option.</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>文件未作任何改动。</source>
        <translation>The file has not been changed.</translation>
    </message>
    <message>
        <source>（%1）</source>
        <extracomment>%1 the system&apos;s own words for what went wrong</extracomment>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>找不到这个文件：
%1%2</source>
        <extracomment>%1 the path, %2 the system&apos;s reason</extracomment>
        <translation>This file cannot be found:
%1%2</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件：
%1</source>
        <extracomment>%1 the path</extracomment>
        <translation>This is a folder, not a file:
%1</translation>
    </message>
    <message>
        <source>这不是普通文件，不能改写：
%1</source>
        <extracomment>%1 the path</extracomment>
        <translation>This is not an ordinary file, so it cannot be rewritten:
%1</translation>
    </message>
    <message>
        <source>文件是只读的，不能改写：
%1
%2</source>
        <extracomment>%1 the path, %2 &quot;the file has not been changed&quot;</extracomment>
        <translation>The file is read-only, so it cannot be rewritten:
%1
%2</translation>
    </message>
    <message>
        <source>无法读取这个文件：
%1%2</source>
        <extracomment>%1 the path, %2 the system&apos;s reason</extracomment>
        <translation>This file cannot be read:
%1%2</translation>
    </message>
    <message>
        <source>文件所在的文件夹不允许创建临时文件，无法安全地改写文件：
%1%2
%3</source>
        <extracomment>%1 the path, %2 the system&apos;s reason, %3 &quot;the file has not been changed&quot;</extracomment>
        <translation>The file&apos;s folder does not allow a temporary file, so the file cannot be rewritten safely:
%1%2
%3</translation>
    </message>
    <message>
        <source>无法写入文件：
%1%2
%3</source>
        <extracomment>%1 the path, %2 the system&apos;s reason, %3 &quot;the file has not been changed&quot;</extracomment>
        <translation>The file cannot be written:
%1%2
%3</translation>
    </message>
    <message>
        <source>无法处理这个文件：
%1</source>
        <extracomment>%1 the path</extracomment>
        <translation>This file cannot be handled:
%1</translation>
    </message>
    <message>
        <source>第 %1 个字符“%2”（第 %3 个字节，字节%4）</source>
        <extracomment>%1 the character&apos;s number in the line, %2 the character, %3 the number of its first byte, %4 its bytes in hex, each after a space (&quot; 0x24&quot;)</extracomment>
        <translation>character %1 “%2” (byte %3:%4)</translation>
    </message>
    <message>
        <source>第 %1 个字符（第 %2 个字节，字节%3）</source>
        <extracomment>%1 the character&apos;s number in the line, %2 the number of its first byte, %3 its bytes in hex, each after a space (&quot; 0x01&quot;)</extracomment>
        <translation>character %1 (byte %2:%3)</translation>
    </message>
    <message>
        <source>这个地址不是本机上的文件，只能处理本机上的文件：
%1</source>
        <extracomment>%1 the address as given (http://..., sftp://...)</extracomment>
        <translation>This address is not a file on this computer; only files on this computer can be handled:
%1</translation>
    </message>
    <message>
        <source>这个地址指向另一台计算机（%2）上的文件，只能处理本机上的文件：
%1</source>
        <extracomment>%1 the file:// address as given, %2 the other computer&apos;s name in it</extracomment>
        <translation>This address points to a file on another computer (%2); only files on this computer can be handled:
%1</translation>
    </message>
    <message>
        <source>这个 file:// 地址写法有误，读不出文件的路径：
%1</source>
        <extracomment>%1 the file:// address as given</extracomment>
        <translation>This file:// address is malformed, so no file path can be read from it:
%1</translation>
    </message>
    <message>
        <source>%1：无法识别的选项“%2”</source>
        <extracomment>On the terminal: %1 the command, %2 the option as given</extracomment>
        <translation>%1: unknown option &apos;%2&apos;</translation>
    </message>
</context>
</TS>
