// The texts of a pupil's program run, marked for the catalogue with their Chinese sources.

#include "program_words.h"

namespace kestrom {

// Each field is looked up with language.text from a catalogue entry in the "Program" context,
// given with its Chinese source.
ProgramWords programWordsIn(const Language& language) {
    const auto& text = language.text;
    ProgramWords w;

    //: The practice menu's entry that opens the panel where pupils write their own program
    w.writeProgramEntry = text(catalogueText("Program", "写程序"));
    w.editorName = text(catalogueText("Program", "代码"));
    w.resultName = text(catalogueText("Program", "运行结果"));
    //: What the pupil's program printed
    w.outputName = text(catalogueText("Program", "输出"));
    w.runEntry = text(catalogueText("Program", "运行"));
    w.stopEntry = text(catalogueText("Program", "停止"));
    w.stepEntry = text(catalogueText("Program", "单步运行"));
    w.openEntry = text(catalogueText("Program", "打开…"));
    w.saveEntry = text(catalogueText("Program", "另存为…"));
    //: The program the editor starts with; %1 is the disc count chosen. Keep it valid Python.
    w.starterProgram = text(
        catalogueText("Program",
                      "# move(from, to) 把 from 号柱最上面的盘子移到 to 号柱（柱子是 1、2、3）。\n"
                      "# discs 是选好的盘子个数（现在是 %1 个）。\n"
                      "\n"
                      "# 把 n 个盘子从 a 号柱借助 b 号柱移到 c 号柱：\n"
                      "def tolvar(n, a, b, c):\n"
                      "    if n == 1:\n"
                      "        move(a, c)\n"
                      "    else:\n"
                      "        # 在这里写出 n 大于 1 的情况\n"
                      "        pass\n"
                      "\n"
                      "\n"
                      "tolvar(discs, 1, 2, 3)\n"));
    w.running = text(catalogueText("Program", "正在运行……"));

    // The pattern with a column uses %1, %2 and %3.
    w.syntaxAt = text(catalogueText("Program", "第%1行第%2列有语法错误：%3"));
    // This pattern skips %2 but keeps %3 for the cause, so both patterns number the cause the same
    // way.
    w.syntaxAtLine = text(catalogueText("Program", "第%1行有语法错误：%3"));
    w.colonCause = text(catalogueText(
        "Program",
        "这一行末尾可能少了冒号“:”（if、else、for、while、def 这样的行要以冒号结尾）。"));
    w.bracketCause =
        text(catalogueText("Program", "括号没有配对：可能少了一个右括号，或多了一个。"));
    w.quoteCause = text(catalogueText("Program", "引号没有配对：字符串要以同样的引号结束。"));
    w.indentCause = text(catalogueText(
        "Program", "缩进不对：冒号“:”后面的几行要多缩进4个空格，同一块里的行缩进要相同。"));
    // Only the other cause carries the interpreter's words, as %1.
    w.otherCause = text(catalogueText(
        "Program", "常见的原因是少了冒号“:”、括号没有配对或缩进不对。Python 的说明：%1"));

    w.badMoveInCall = text(catalogueText("Program", "第%1行，%2 中的 move(%3, %4)：%5"));
    // Without a call the numbers shift down by one: the values are %2 and %3 and the reason is %4.
    w.badMoveAtTop = text(catalogueText("Program", "第%1行的 move(%2, %3)：%4"));
    //: %3 is the warning a disc dropped onto a smaller one gives, then why
    w.discOnSmaller = text(catalogueText("Program", "%3第%1号盘子不能放在比它小的第%2号盘子上。"));
    w.emptyPeg = text(catalogueText("Program", "%1号柱上没有盘子。"));
    w.noSuchPeg = text(catalogueText("Program", "没有%1号柱，柱子只有1、2、3号。"));
    w.notAPeg = text(catalogueText("Program", "%1 不是柱子的号码，柱子是1、2、3。"));
    w.samePeg = text(catalogueText("Program", "盘子要移到另一根柱子上，这里两次都是%1号柱。"));

    w.endlessRecursion = text(catalogueText(
        "Program", "递归没有结束：%1 的参数 %2 依次是 %3，一直没有遇到停止递归的情况（第%4行）。"));
    w.endlessRecursionCalls = text(catalogueText(
        "Program", "递归没有结束：调用依次是 %1，一直没有遇到停止递归的情况（第%2行）。"));
    // The 3 seconds are written into the text, as kRunQuietMilliseconds is not filled in: a change
    // to that limit needs this text and tooLongNoLine changed with it.
    w.tooLong = text(
        catalogueText("Program", "程序运行太久，3秒内没有移动盘子，已被停止。它当时在第%1行。"));
    w.tooLongNoLine = text(catalogueText("Program", "程序运行太久，3秒内没有移动盘子，已被停止。"));
    // 10,000 is written into the text, matching kRunMoveLimit but not filled from it; the same
    // holds for tooManyCalls and kRunCallLimit.
    w.tooManyMoves = text(catalogueText("Program", "移动超过10000次，程序已被停止（第%1行）。"));
    w.tooManyCalls =
        text(catalogueText("Program", "函数调用超过100000次，程序已被停止（第%1行）。"));
    w.stopped = text(catalogueText("Program", "程序已停止。"));
    w.crashed = text(catalogueText("Program", "Python 意外结束了，程序没有运行完。"));
    w.notStarted = text(catalogueText("Program", "无法启动 Python（python3），程序没有运行。"));

    w.errorAt = text(catalogueText("Program", "第%1行出错：%2（%3）"));
    w.errorInCall = text(catalogueText("Program", "第%1行，%2 中出错：%3（%4）"));
    w.nameNotDefined = text(catalogueText("Program", "用到了没有定义的名字 %1。"));
    w.wrongArguments = text(catalogueText("Program", "调用时参数的个数或类型不对。"));
    w.divisionByZero = text(catalogueText("Program", "除以零。"));
    w.indexOutOfRange = text(catalogueText("Program", "下标超出了范围。"));
    w.missingKey = text(catalogueText("Program", "字典里没有这个键。"));
    w.badValue = text(catalogueText("Program", "值不合适。"));
    w.noAttribute = text(catalogueText("Program", "这个值没有这样的属性或方法。"));
    w.recursionTooDeep = text(catalogueText("Program", "递归太深了。"));
    w.localBeforeSet = text(catalogueText("Program", "变量在赋值之前就被用到了。"));
    w.noInput = text(catalogueText("Program", "程序在这里不能用 input() 读入。"));
    w.noMemory = text(catalogueText("Program", "内存不够了。"));
    w.noModule = text(catalogueText("Program", "找不到要导入的模块。"));
    // The catch-all text for an error class that none of the texts above describes.
    w.otherError = text(catalogueText("Program", "程序出错了。"));

    w.solvedInMore = text(catalogueText("Program", "完成了！用了%1次移动，最少只需要%2次。"));
    w.notSolved = text(catalogueText("Program", "程序运行完了，但盘子还没有全部移到3号柱：%1。"));
    w.neverMoved =
        text(catalogueText("Program", "程序运行完了，但没有移动任何盘子（没有调用 move）。"));
    w.pegHolds = text(catalogueText("Program", "%1号柱上是%2"));
    w.emptyPegHolds = text(catalogueText("Program", "%1号柱是空的"));
    w.listSeparator = text(catalogueText("Program", "、"));
    w.pegSeparator = text(catalogueText("Program", "，"));
    // The 200 lines match kRunOutputLines but are written into the text.
    w.outputCut = text(catalogueText("Program", "（只显示前200行输出）"));
    w.fileUnreadable = text(catalogueText("Program", "无法读取程序文件%1。"));
    // The 64KB limit is part of the text itself.
    w.fileTooLong = text(catalogueText("Program", "程序文件%1太长了（最多64KB），没有打开。"));
    w.fileNotText = text(catalogueText("Program", "程序文件%1不是UTF-8编码的文本，没有打开。"));
    return w;
}

}  // namespace kestrom
