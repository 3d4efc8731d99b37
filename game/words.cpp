// The game's texts, marked for the catalogue with their Chinese sources.

#include "words.h"

#include "logs.h"

namespace kestrom {

namespace {

CountedWords counted(const Language& language, CatalogueText text) {
    return [counted = language.counted, text](long count) { return counted(text, count); };
}

}  // namespace

Words wordsIn(const Language& language) {
    const auto& text = language.text;
    Words w;

    //: A disc-count menu entry
    w.discCountEntry = counted(language, countedText("Board", "%n个盘子"));
    //: The caption under peg %1
    w.pegCaption = text(catalogueText("Board", "%1号柱"));
    //: Header of the move log: the moves made by hand and by the demonstration
    w.moveLogHeader = text(catalogueText("Board", "单步演示或手工操作过程如下：")).append(kCrLf);
    //: Header of the listing of the best solution
    w.listingHeader = text(catalogueText("Board", "最优策略如下：")).append(kCrLf);
    //: Header of the recursion tree
    w.traceHeader = text(catalogueText("Board", "递归执行过程如下：")).append(kCrLf).append(kCrLf);

    //: A line of the move log: move %1, disc %2 from peg %3 to peg %4
    w.moveLine = text(catalogueText("Moves", "第%1次：把第%2号盘子从%3号柱移到%4号柱"));
    //: All discs are on peg 3 after %n moves
    w.congratulation = counted(language, countedText("Moves", "恭喜您在%n次移动后完成任务！！"));
    w.congratulationTitle = text(catalogueText("Moves", "恭喜"));
    //: A disc was dropped onto a smaller one
    w.narrowerDiscBelow = text(catalogueText("Moves", "非法移动！"));
    w.narrowerDiscBelowTitle = text(catalogueText("Moves", "警告！"));
    //: During the single-step demonstration, a move by hand that is not its next move
    w.notTheDemonstrationsMove = text(catalogueText("Moves", "您的移动与单步演示操作不符！"));
    w.duringDecomposition =
        text(catalogueText("Moves", "当前正在进行递归执行过程分解演示，不得手动移动盘子！"));
    w.warningTitle = text(catalogueText("Moves", "警告"));

    //: The introduction: the legend of the puzzle and how to play
    w.introduction = text(catalogueText(
        "Solver",
        "游戏介绍:\r\n"
        "    Kestrom是源于印度的一个古老传说益智类游戏。传说上帝创造世界的时候做了三根金刚石柱子，"
        "在第一根柱子上从下往上按从大到小的顺序摆着若干个片黄金圆盘。"
        "上帝命令婆罗门把第一个柱子上的圆盘按同样的顺序移动到第三根柱子上。"
        "并且规定移动圆盘过程中不能出现大盘压着小盘的情况，"
        "在三根柱子之间一次只能移动一个圆盘,只能取最上面的盘子，放盘子时也只能放在最上面。"
        "\r\n\r\n"
        "移动规则：\r\n"
        "    拖动要移动的盘子到目标柱即可。"));
    w.introductionTitle = text(catalogueText("Solver", "介绍"));
    //: The fewest moves that solve the puzzle with the chosen discs
    w.fewestMoves = counted(language, countedText("Solver", "最少需要%n次移动才能完成任务！"));
    //: A line of the best solution: move %1, disc %2 from peg %3 to peg %4
    w.listingLine = text(catalogueText("Solver", "第%1次：把第%2号盘子从%3号柱移到第%4号柱"));
    //: A call in the recursion tree: tolvar(discs, from, via, to); keep the name tolvar
    w.traceCall = text(catalogueText("Solver", "调用tolvar(%1,%2,%3,%4)"));
    //: A move in the recursion tree: disc %1 from peg %2 to peg %3
    w.traceMove = text(catalogueText("Solver", "move %1 from %2 to %3"));
    w.decompositionFinished = text(catalogueText("Solver", "递归执行过程已经分解完毕！"));
    //: No disc count chosen yet, before a demonstration or a decomposition
    w.chooseDiscCount = text(catalogueText("Solver", "请选择盘子数!"));
    //: No disc count chosen yet, before the listing
    w.chooseDiscCountForListing = text(catalogueText("Solver", "请选择盘子数"));
    //: No disc count chosen yet, before the minimum number of moves
    w.chooseDiscCountForMinimum = text(catalogueText("Solver", "请选择盘子数量！"));
    //: Title of reminders and notes
    w.noteTitle = text(catalogueText("Solver", "提示"));

    //: The hint: move disc %1 from peg %2 to peg %3; %n moves, this one included, are the
    //: fewest that bring every disc onto peg 3
    w.nextMove = counted(language, countedText("Hint",
                                               "下一步：把第%1号盘子从%2号柱移到%3号柱。"
                                               "从现在起最少还需%n次移动。"));
    w.allOnPegThree = text(catalogueText("Hint", "所有盘子都已在3号柱上！"));
    w.hintTitle = text(catalogueText("Hint", "提示"));

    //: How to play from the keyboard; the menu names in quotes are those of the menu
    w.keyboardHelp = text(catalogueText(
        "Keyboard",
        "用键盘移动盘子：\r\n"
        "    F7、F8、F9分别代表1号柱、2号柱、3号柱。"
        "先按一根柱子的键，拿起这根柱子最上面的盘子，盘子升到柱子上方；"
        "再按目标柱子的键，把盘子放到那根柱子上，规则与用鼠标拖动盘子相同。"
        "按盘子原来那根柱子的键或Esc键，把盘子放回原处。\r\n"
        "\r\n"
        "其他快捷键：\r\n"
        "    Shift+F1  键盘操作：显示本说明。\r\n"
        "    Shift+F5  自动演示：按所选速度连续执行单步演示，直到演示结束；再按一次停止。\r\n"
        "    Shift+F6  自动分解：按所选速度连续执行单步分解，直到分解结束；再按一次停止。\r\n"
        "    F12  下一步提示：从当前局面把所有盘子移到3号柱，最少步数中的下一步。\r\n"
        "    Ctrl+F6  跟着递归走：按递归的顺序亲手一步一步移动盘子；"
        "不是递归下一步的移动会被退回，练习行说明现在该走哪一步。\r\n"
        "    Ctrl+F5  随机局面：摆出一个还没有完成的随机局面，"
        "练习行写着它最少需要几步；把所有盘子移到3号柱。\r\n"
        "    Ctrl+F7  写程序：打开写程序面板，用自己写的Python程序移动盘子。"
        "面板中Ctrl+Enter运行，Ctrl+.停止，Ctrl+F8单步运行；在代码中先按Esc再按Tab离开代码。\r\n"
        "    F10  递归图：在棋盘旁边显示或隐藏递归分解的调用栈和调用树；点击树中已开始的调用，"
        "分解退回到这个调用开始的那一步。\r\n"
        "    Ctrl+Z  撤销：收回上一步，无论是移动盘子、单步演示还是单步分解的一步。\r\n"
        "    Ctrl+Y或Ctrl+Shift+Z  重做：重新走出刚收回的一步。\r\n"
        "\r\n"
        "自动演示和自动分解的速度在“游戏解密”菜单的“演示速度”中选择，运行中也可以改变。"
        "其他任何菜单命令或快捷键，以及用鼠标按下盘子，都会停止自动演示和自动分解。\r\n"
        "\r\n"
        "递归分解中的标记：\r\n"
        "    正在执行的调用（当前调用）要移动的盘子带黄色边框；"
        "柱子名称旁边写着它们在当前调用中的角色：源柱、辅助柱、目标柱。"
        "右边框中，还没有执行完的调用所在的行带底色，当前调用那一行颜色最深。"));
    w.keyboardHelpTitle = text(catalogueText("Keyboard", "键盘操作"));

    //: What a screen reader calls the move log box
    w.moveLogBoxName = text(catalogueText("ScreenReader", "单步演示或手工操作过程"));
    //: What a screen reader calls the box of the best solution and the recursion tree
    w.strategyBoxName = text(catalogueText("ScreenReader", "最优策略"));
    //: What a screen reader calls the number of moves made at the top right of the board
    w.moveCounterName = text(catalogueText("ScreenReader", "移动次数"));
    //: What a screen reader calls disc number %1
    w.discName = text(catalogueText("ScreenReader", "%1号盘子"));
    //: Where a disc stands: on peg %1, level %2 counted from the bottom
    w.discPlace = text(catalogueText("ScreenReader", "在%1号柱第%2层"));
    //: A disc lifted from the keyboard
    w.discLifted = text(catalogueText("ScreenReader", "已拿起"));

    //: The part of a peg in the call at work of the recursion tree: the peg its discs leave
    w.sourcePeg = text(catalogueText("Decomposition", "源柱"));
    //: The part of a peg in the call at work: the peg its discs pass on the way
    w.sparePeg = text(catalogueText("Decomposition", "辅助柱"));
    //: The part of a peg in the call at work: the peg its discs go to
    w.targetPeg = text(catalogueText("Decomposition", "目标柱"));
    //: What a screen reader says of the recursion tree's box: the call under way,
    //: tolvar(discs, from, via, to), and its level in the tree, the first call being level 1;
    //: keep the name tolvar
    w.callAtWork = text(catalogueText("Decomposition", "当前调用：tolvar(%1,%2,%3,%4)，第%5层"));
    //: What a screen reader says of a disc that the call under way moves: %1 is where it
    //: stands ("在1号柱第1层")
    w.discInCallAtWork = text(catalogueText("Decomposition", "%1，属于当前调用"));

    //: The View menu's entry that shows the call stack and the call tree beside the board, and
    //: what a screen reader calls that panel
    w.callPictureName = text(catalogueText("MainWindow", "递归图"));
    //: What a screen reader calls the list of the calls still open, the top call first
    w.callStackName = text(catalogueText("Picture", "调用栈"));
    //: What a screen reader calls the tree of the calls drawn as boxes
    w.callTreeName = text(catalogueText("Picture", "调用树"));
    //: The one line of the recursion picture before a decomposition starts and after it ends;
    //: the menu names in quotes are those of the menu
    w.callPictureNote = text(catalogueText(
        "Picture", "按F6“单步分解”或Shift+F6“自动分解”，这里画出递归的调用栈和调用树。"));
    //: A call of the recursion: tolvar(discs, from, via, to); keep the name tolvar
    w.callName = text(catalogueText("Picture", "tolvar(%1,%2,%3,%4)"));
    //: The first step of a call: the %1 discs above its widest go from peg %2 to peg %3
    w.firstStep = text(catalogueText("Picture", "先把上面%1个盘子从%2号柱移到%3号柱"));
    //: The second step of a call: its widest disc, disc %1, goes from peg %2 to peg %3
    w.middleStep = text(catalogueText("Picture", "再把%1号盘子从%2号柱移到%3号柱"));
    //: The third step of a call: the %1 discs go from peg %2 onto the widest on peg %3
    w.lastStep = text(catalogueText("Picture", "最后把%1个盘子从%2号柱移到%3号柱"));
    //: The one step of a call of one disc: disc 1 goes from peg %1 to peg %2
    w.onlyStep = text(catalogueText("Picture", "把1号盘子从%1号柱移到%2号柱"));
    //: An open call below the call at work waits until its step %1 (①, ②, ③) is done
    w.waitingInStep = text(catalogueText("Picture", "等待第%1步完成"));
    //: What a screen reader says of an open call that waits in step %1, which is %2
    w.waitingDescription = text(catalogueText("Picture", "等待第%1步完成：%2"));
    //: What a screen reader says of the call at work, which is making step %1, which is %2
    w.workingDescription = text(catalogueText("Picture", "正在做第%1步：%2"));
    //: A call of the tree that has not been made yet
    w.notYetCalled = text(catalogueText("Picture", "未开始"));
    //: A call of the tree that is open: it waits for a call it made
    w.openCall = text(catalogueText("Picture", "进行中"));
    //: The call of the tree at work: the innermost open call
    w.callAtWorkState = text(catalogueText("Picture", "当前调用"));
    //: A call of the tree that has finished, after %n moves
    w.finishedCall = counted(language, countedText("Picture", "已完成（%n步）"));

    //: Told to a pupil whose move is not the recursion's next: the call %1 is in its step %2
    //: (①, ②, ③), which is %3
    w.whyThisMove = text(catalogueText("Practice", "现在是 %1 的第%2步：%3"));
    //: The practice line while a pupil solves a position: the least moves it needs
    w.positionNeeds = counted(language, countedText("Practice", "这个局面最少需要%n步。"));
    //: The box after following the recursion to the end: moves made %1, the least %2, moves
    //: right at the first try %3, moves taken back %4, hints asked for %5
    w.followSummary =
        text(catalogueText("Practice",
                           "跟着递归走完了：一共走了%1步（最少需要%2步），其中%3步一次走对，"
                           "走错%4次，看了%5次提示。"));
    //: The box after a position is solved: its least moves %1, moves made %2, hints asked for %3
    w.positionSummary =
        text(catalogueText("Practice", "这个局面最少需要%1步，你走了%2步，看了%3次提示。"));
    w.practiceSummaryTitle = text(catalogueText("Practice", "练习结果"));
    //: Title of the box that refuses a lesson's prepared moment given by a link or command line
    w.preparedMomentTitle = text(catalogueText("Practice", "无法打开准备好的练习"));
    w.badDiscCount = text(catalogueText("Practice", "盘数必须是1到10之间的整数。"));
    //: A position is given as the peg of each disc, smallest first
    w.badPeg = text(catalogueText("Practice", "局面中每个盘子所在的柱子只能是1、2或3。"));
    w.badPositionLength = text(catalogueText(
        "Practice", "局面必须给出每个盘子所在的柱子，从最小的盘子开始，位数与盘数相同。"));
    //: The one practice a link or command line may name is follow, following the recursion
    w.unknownPractice = text(catalogueText("Practice", "练习方式只能是follow（跟着递归走）。"));
    w.positionAndFollow = text(catalogueText("Practice", "局面和跟着递归走不能同时给出。"));
    w.solvedPosition = text(catalogueText("Practice", "这个局面的盘子已经全部在3号柱上。"));
    //: The names a link or command line may give: discs, position, practice
    w.unknownField = text(catalogueText(
        "Practice", "只能给出discs（盘数）、position（局面）和practice（练习方式），每样一次。"));
    return w;
}

}  // namespace kestrom
