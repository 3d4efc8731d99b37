<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>%n个盘子</source>
        <extracomment>A disc-count menu entry</extracomment>
        <translation>
            <numerusform>%n disc</numerusform>
            <numerusform>%n discs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1号柱</source>
        <extracomment>The caption under peg %1</extracomment>
        <translation>Peg %1</translation>
    </message>
    <message>
        <source>单步演示或手工操作过程如下：</source>
        <extracomment>Header of the move log: the moves made by hand and by the demonstration</extracomment>
        <translation>Moves so far:</translation>
    </message>
    <message>
        <source>最优策略如下：</source>
        <extracomment>Header of the listing of the best solution</extracomment>
        <translation>Best solution:</translation>
    </message>
    <message>
        <source>递归执行过程如下：</source>
        <extracomment>Header of the recursion tree</extracomment>
        <translation>How the recursion runs:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kestrom游戏</source>
        <translation>Kestrom</translation>
    </message>
    <message>
        <source>1号</source>
        <extracomment>The caption under peg 1 before the board is built; start-up replaces it at once</extracomment>
        <translation>No. 1</translation>
    </message>
    <message>
        <source>开始游戏</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>游戏介绍</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>选择盘数</source>
        <translation>Number of discs</translation>
    </message>
    <message>
        <source>重新加载</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>游戏解密</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>最少步数</source>
        <translation>Minimum moves</translation>
    </message>
    <message>
        <source>游戏破解</source>
        <translation>List the solution</translation>
    </message>
    <message>
        <source>单步演示</source>
        <translation>Show next move</translation>
    </message>
    <message>
        <source>递归分解</source>
        <translation>Recursion</translation>
    </message>
    <message>
        <source>单步分解</source>
        <translation>Show next step</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>Moves</name>
    <message>
        <source>第%1次：把第%2号盘子从%3号柱移到%4号柱</source>
        <extracomment>A line of the move log: move %1, disc %2 from peg %3 to peg %4</extracomment>
        <translation>Move %1: disc %2 from peg %3 to peg %4</translation>
    </message>
    <message numerus="yes">
        <source>恭喜您在%n次移动后完成任务！！</source>
        <extracomment>All discs are on peg 3 after %n moves</extracomment>
        <translation>
            <numerusform>Well done! You solved the puzzle in %n move!</numerusform>
            <numerusform>Well done! You solved the puzzle in %n moves!</numerusform>
        </translation>
    </message>
    <message>
        <source>恭喜</source>
        <translation>Well done</translation>
    </message>
    <message>
        <source>非法移动！</source>
        <extracomment>A disc was dropped onto a smaller one</extracomment>
        <translation>Not allowed: a disc can never go on a smaller disc!</translation>
    </message>
    <message>
        <source>警告！</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>您的移动与单步演示操作不符！</source>
        <extracomment>During the single-step demonstration, a move by hand that is not its next move</extracomment>
        <translation>That is not the demonstration&apos;s next move!</translation>
    </message>
    <message>
        <source>当前正在进行递归执行过程分解演示，不得手动移动盘子！</source>
        <translation>The recursion is being shown step by step: you cannot move discs by hand now!</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>Solver</name>
    <message>
        <source>游戏介绍:<byte value="xd"/>
    Kestrom是源于印度的一个古老传说益智类游戏。传说上帝创造世界的时候做了三根金刚石柱子，在第一根柱子上从下往上按从大到小的顺序摆着若干个片黄金圆盘。上帝命令婆罗门把第一个柱子上的圆盘按同样的顺序移动到第三根柱子上。并且规定移动圆盘过程中不能出现大盘压着小盘的情况，在三根柱子之间一次只能移动一个圆盘,只能取最上面的盘子，放盘子时也只能放在最上面。<byte value="xd"/>
<byte value="xd"/>
移动规则：<byte value="xd"/>
    拖动要移动的盘子到目标柱即可。</source>
        <extracomment>The introduction: the legend of the puzzle and how to play</extracomment>
        <translation>About the game:<byte value="xd"/>
    Kestrom is a puzzle game from an old legend of India. When God made the world, he made three diamond pegs and stacked golden discs on the first peg, the largest at the bottom. He told the priests to move all the discs to the third peg, in the same order. Only one disc may be moved at a time, only the top disc of a peg may be taken, and a larger disc may never lie on a smaller one.<byte value="xd"/>
<byte value="xd"/>
How to play:<byte value="xd"/>
    Drag a disc to the peg where you want it.</translation>
    </message>
    <message>
        <source>介绍</source>
        <translation>Introduction</translation>
    </message>
    <message numerus="yes">
        <source>最少需要%n次移动才能完成任务！</source>
        <extracomment>The fewest moves that solve the puzzle with the chosen discs</extracomment>
        <translation>
            <numerusform>You need at least %n move to solve the puzzle!</numerusform>
            <numerusform>You need at least %n moves to solve the puzzle!</numerusform>
        </translation>
    </message>
    <message>
        <source>第%1次：把第%2号盘子从%3号柱移到第%4号柱</source>
        <extracomment>A line of the best solution: move %1, disc %2 from peg %3 to peg %4</extracomment>
        <translation>Move %1: disc %2 from peg %3 to peg %4</translation>
    </message>
    <message>
        <source>调用tolvar(%1,%2,%3,%4)</source>
        <extracomment>A call in the recursion tree: tolvar(discs, from, via, to); keep the name tolvar</extracomment>
        <translation>call tolvar(%1,%2,%3,%4)</translation>
    </message>
    <message>
        <source>move %1 from %2 to %3</source>
        <extracomment>A move in the recursion tree: disc %1 from peg %2 to peg %3</extracomment>
        <translation>move %1 from %2 to %3</translation>
    </message>
    <message>
        <source>递归执行过程已经分解完毕！</source>
        <translation>The recursion has been shown to the end!</translation>
    </message>
    <message>
        <source>请选择盘子数!</source>
        <extracomment>No disc count chosen yet, before a demonstration or a decomposition</extracomment>
        <translation>Please choose the number of discs first!</translation>
    </message>
    <message>
        <source>请选择盘子数</source>
        <extracomment>No disc count chosen yet, before the listing</extracomment>
        <translation>Please choose the number of discs first!</translation>
    </message>
    <message>
        <source>请选择盘子数量！</source>
        <extracomment>No disc count chosen yet, before the minimum number of moves</extracomment>
        <translation>Please choose the number of discs first!</translation>
    </message>
    <message>
        <source>提示</source>
        <extracomment>Title of reminders and notes</extracomment>
        <translation>Note</translation>
    </message>
</context>
</TS>
