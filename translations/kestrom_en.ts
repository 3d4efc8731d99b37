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
    <name>Decomposition</name>
    <message>
        <source>源柱</source>
        <extracomment>The part of a peg in the call at work of the recursion tree: the peg its discs leave</extracomment>
        <translation>source</translation>
    </message>
    <message>
        <source>辅助柱</source>
        <extracomment>The part of a peg in the call at work: the peg its discs pass on the way</extracomment>
        <translation>spare</translation>
    </message>
    <message>
        <source>目标柱</source>
        <extracomment>The part of a peg in the call at work: the peg its discs go to</extracomment>
        <translation>target</translation>
    </message>
    <message>
        <source>当前调用：tolvar(%1,%2,%3,%4)，第%5层</source>
        <extracomment>What a screen reader says of the recursion tree&apos;s box: the call under way, tolvar(discs, from, via, to), and its level in the tree, the first call being level 1; keep the name tolvar</extracomment>
        <translation>Call at work: tolvar(%1,%2,%3,%4), level %5</translation>
    </message>
    <message>
        <source>%1，属于当前调用</source>
        <extracomment>What a screen reader says of a disc that the call under way moves: %1 is where it stands (&quot;在1号柱第1层&quot;)</extracomment>
        <translation>%1, in the call at work</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message numerus="yes">
        <source>下一步：把第%1号盘子从%2号柱移到%3号柱。从现在起最少还需%n次移动。</source>
        <extracomment>The hint: move disc %1 from peg %2 to peg %3; %n moves, this one included, are the fewest that bring every disc onto peg 3</extracomment>
        <translation>
            <numerusform>Next: move disc %1 from peg %2 to peg %3. From here at least %n move is still needed.</numerusform>
            <numerusform>Next: move disc %1 from peg %2 to peg %3. From here at least %n moves are still needed.</numerusform>
        </translation>
    </message>
    <message>
        <source>所有盘子都已在3号柱上！</source>
        <translation>All the discs are already on peg 3!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>键盘操作</source>
        <translation>Keyboard play</translation>
    </message>
    <message>
        <source>用键盘移动盘子：<byte value="xd"/>
    F7、F8、F9分别代表1号柱、2号柱、3号柱。先按一根柱子的键，拿起这根柱子最上面的盘子，盘子升到柱子上方；再按目标柱子的键，把盘子放到那根柱子上，规则与用鼠标拖动盘子相同。按盘子原来那根柱子的键或Esc键，把盘子放回原处。<byte value="xd"/>
<byte value="xd"/>
其他快捷键：<byte value="xd"/>
    Shift+F1  键盘操作：显示本说明。<byte value="xd"/>
    Shift+F5  自动演示：按所选速度连续执行单步演示，直到演示结束；再按一次停止。<byte value="xd"/>
    Shift+F6  自动分解：按所选速度连续执行单步分解，直到分解结束；再按一次停止。<byte value="xd"/>
    F12  下一步提示：从当前局面把所有盘子移到3号柱，最少步数中的下一步。<byte value="xd"/>
    Ctrl+F6  跟着递归走：按递归的顺序亲手一步一步移动盘子；不是递归下一步的移动会被退回，练习行说明现在该走哪一步。<byte value="xd"/>
    Ctrl+F5  随机局面：摆出一个还没有完成的随机局面，练习行写着它最少需要几步；把所有盘子移到3号柱。<byte value="xd"/>
    Ctrl+F7  写程序：打开写程序面板，用自己写的Python程序移动盘子。面板中Ctrl+Enter运行，Ctrl+.停止，Ctrl+F8单步运行；在代码中先按Esc再按Tab离开代码。<byte value="xd"/>
    F10  递归图：在棋盘旁边显示或隐藏递归分解的调用栈和调用树；点击树中已开始的调用，分解退回到这个调用开始的那一步。<byte value="xd"/>
    Ctrl+Z  撤销：收回上一步，无论是移动盘子、单步演示还是单步分解的一步。<byte value="xd"/>
    Ctrl+Y或Ctrl+Shift+Z  重做：重新走出刚收回的一步。<byte value="xd"/>
<byte value="xd"/>
自动演示和自动分解的速度在“游戏解密”菜单的“演示速度”中选择，运行中也可以改变。其他任何菜单命令或快捷键，以及用鼠标按下盘子，都会停止自动演示和自动分解。<byte value="xd"/>
<byte value="xd"/>
递归分解中的标记：<byte value="xd"/>
    正在执行的调用（当前调用）要移动的盘子带黄色边框；柱子名称旁边写着它们在当前调用中的角色：源柱、辅助柱、目标柱。右边框中，还没有执行完的调用所在的行带底色，当前调用那一行颜色最深。</source>
        <extracomment>How to play from the keyboard; the menu names in quotes are those of the menu</extracomment>
        <translation>Moving discs with the keyboard:<byte value="xd"/>
    F7, F8 and F9 stand for pegs 1, 2 and 3. Press the key of a peg to lift its top disc above the peg, then press the key of the peg where it should go to put it there: the rules are the same as when you drag a disc with the mouse. Press the key of the disc&apos;s own peg, or Esc, to put it back.<byte value="xd"/>
<byte value="xd"/>
Other keys:<byte value="xd"/>
    Shift+F1  Keyboard play: shows this help.<byte value="xd"/>
    Shift+F5  Run the demonstration: shows one move after another at the chosen speed until the demonstration ends; press again to stop.<byte value="xd"/>
    Shift+F6  Run the recursion: shows one step after another at the chosen speed until the recursion ends; press again to stop.<byte value="xd"/>
    F12  Hint: the next move of the shortest way from here to peg 3.<byte value="xd"/>
    Ctrl+F6  Follow the recursion: move the discs yourself, one move of the recursion after another; a move that is not the recursion&apos;s next is taken back, and the practice line says which move is due.<byte value="xd"/>
    Ctrl+F5  Random position: sets out a random unsolved position, with the least moves it needs on the practice line; bring every disc onto peg 3.<byte value="xd"/>
    Ctrl+F7  Write the program: opens the panel where your own Python program moves the discs. In the panel Ctrl+Enter runs it, Ctrl+. stops it, Ctrl+F8 runs it step by step; in the code, Escape and then Tab leave the code.<byte value="xd"/>
    F10  Recursion picture: shows or hides the call stack and the call tree of the recursion beside the board; click a call of the tree that has begun to take the recursion back to the step at which it began.<byte value="xd"/>
    Ctrl+Z  Undo: takes back the last step, a move by hand or a step of the demonstration or of the recursion.<byte value="xd"/>
    Ctrl+Y or Ctrl+Shift+Z  Redo: makes the step taken back again.<byte value="xd"/>
<byte value="xd"/>
Choose the speed of both runs under &quot;Speed&quot; in the &quot;Solution&quot; menu; you can change it during a run. Any other menu command or key, or pressing a disc with the mouse, stops a run.<byte value="xd"/>
<byte value="xd"/>
Marks of the recursion:<byte value="xd"/>
    The discs that the call under way (the call at work) moves have a yellow outline; beside the captions of the pegs stand their parts in that call: source, spare, target. In the box on the right, the lines of the calls not yet finished are tinted, the line of the call at work the strongest.</translation>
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
    <message>
        <source>慢速（1秒一步）</source>
        <translation>Slow (1 second a step)</translation>
    </message>
    <message>
        <source>中速（0.25秒一步）</source>
        <translation>Medium (0.25 seconds a step)</translation>
    </message>
    <message>
        <source>快速（0.05秒一步）</source>
        <translation>Fast (0.05 seconds a step)</translation>
    </message>
    <message>
        <source>极速（0.01秒一步）</source>
        <translation>Fastest (0.01 seconds a step)</translation>
    </message>
    <message>
        <source>键盘操作</source>
        <translation>Keyboard play</translation>
    </message>
    <message>
        <source>自动演示</source>
        <translation>Run the demonstration</translation>
    </message>
    <message>
        <source>演示速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>下一步提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>自动分解</source>
        <translation>Run the recursion</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>确定</source>
        <extracomment>The one button of a message box</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>移动动画</source>
        <translation>Moves glide</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Larger text</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Smaller text</translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>全屏</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>递归图</source>
        <extracomment>The View menu&apos;s entry that shows the call stack and the call tree beside the board, and what a screen reader calls that panel</extracomment>
        <translation>Recursion picture</translation>
    </message>
    <message>
        <source>练习</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>跟着递归走</source>
        <translation>Follow the recursion</translation>
    </message>
    <message>
        <source>随机局面</source>
        <translation>Random position</translation>
    </message>
    <message>
        <source>复制链接</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>递归图独立窗口</source>
        <extracomment>The View menu&apos;s entry that puts the recursion picture in a window of its own, for a second screen such as a projector, and, unchecked, back beside the board</extracomment>
        <translation>Recursion picture in its own window</translation>
    </message>
    <message>
        <source>递归图的大小</source>
        <extracomment>What a screen reader calls the divider between the board and the recursion picture, which is dragged or moved with the arrow keys to give the picture more or less room</extracomment>
        <translation>Recursion picture size</translation>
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
    <name>Picture</name>
    <message>
        <source>调用栈</source>
        <extracomment>What a screen reader calls the list of the calls still open, the top call first</extracomment>
        <translation>Call stack</translation>
    </message>
    <message>
        <source>调用树</source>
        <extracomment>What a screen reader calls the tree of the calls drawn as boxes</extracomment>
        <translation>Call tree</translation>
    </message>
    <message>
        <source>按F6“单步分解”或Shift+F6“自动分解”，这里画出递归的调用栈和调用树。</source>
        <extracomment>The one line of the recursion picture before a decomposition starts and after it ends; the menu names in quotes are those of the menu</extracomment>
        <translation>Press F6 &quot;Show next step&quot; or Shift+F6 &quot;Run the recursion&quot;, and the call stack and the call tree of the recursion are drawn here.</translation>
    </message>
    <message>
        <source>tolvar(%1,%2,%3,%4)</source>
        <extracomment>A call of the recursion: tolvar(discs, from, via, to); keep the name tolvar</extracomment>
        <translation>tolvar(%1,%2,%3,%4)</translation>
    </message>
    <message>
        <source>先把上面%1个盘子从%2号柱移到%3号柱</source>
        <extracomment>The first step of a call: the %1 discs above its widest go from peg %2 to peg %3</extracomment>
        <translation>first the top %1 discs from peg %2 to peg %3</translation>
    </message>
    <message>
        <source>再把%1号盘子从%2号柱移到%3号柱</source>
        <extracomment>The second step of a call: its widest disc, disc %1, goes from peg %2 to peg %3</extracomment>
        <translation>then disc %1 from peg %2 to peg %3</translation>
    </message>
    <message>
        <source>最后把%1个盘子从%2号柱移到%3号柱</source>
        <extracomment>The third step of a call: the %1 discs go from peg %2 onto the widest on peg %3</extracomment>
        <translation>last the %1 discs from peg %2 to peg %3</translation>
    </message>
    <message>
        <source>把1号盘子从%1号柱移到%2号柱</source>
        <extracomment>The one step of a call of one disc: disc 1 goes from peg %1 to peg %2</extracomment>
        <translation>disc 1 from peg %1 to peg %2</translation>
    </message>
    <message>
        <source>等待第%1步完成</source>
        <extracomment>An open call below the call at work waits until its step %1 (①, ②, ③) is done</extracomment>
        <translation>waiting in step %1</translation>
    </message>
    <message>
        <source>等待第%1步完成：%2</source>
        <extracomment>What a screen reader says of an open call that waits in step %1, which is %2</extracomment>
        <translation>waiting in step %1: %2</translation>
    </message>
    <message>
        <source>正在做第%1步：%2</source>
        <extracomment>What a screen reader says of the call at work, which is making step %1, which is %2</extracomment>
        <translation>making step %1: %2</translation>
    </message>
    <message>
        <source>未开始</source>
        <extracomment>A call of the tree that has not been made yet</extracomment>
        <translation>not yet called</translation>
    </message>
    <message>
        <source>进行中</source>
        <extracomment>A call of the tree that is open: it waits for a call it made</extracomment>
        <translation>open</translation>
    </message>
    <message>
        <source>当前调用</source>
        <extracomment>The call of the tree at work: the innermost open call</extracomment>
        <translation>at work</translation>
    </message>
    <message numerus="yes">
        <source>已完成（%n步）</source>
        <extracomment>A call of the tree that has finished, after %n moves</extracomment>
        <translation>
            <numerusform>finished (%n move)</numerusform>
            <numerusform>finished (%n moves)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>现在是 %1 的第%2步：%3</source>
        <extracomment>Told to a pupil whose move is not the recursion&apos;s next: the call %1 is in its step %2 (①, ②, ③), which is %3</extracomment>
        <translation>Now %1 is in its step %2: %3</translation>
    </message>
    <message>
        <source>无法打开准备好的练习</source>
        <extracomment>Title of the box that refuses a lesson&apos;s prepared moment given by a link or command line</extracomment>
        <translation>The prepared practice cannot be opened</translation>
    </message>
    <message>
        <source>盘数必须是1到10之间的整数。</source>
        <translation>The number of discs must be a whole number from 1 to 10.</translation>
    </message>
    <message>
        <source>局面中每个盘子所在的柱子只能是1、2或3。</source>
        <extracomment>A position is given as the peg of each disc, smallest first</extracomment>
        <translation>In a position, the peg of each disc can only be 1, 2 or 3.</translation>
    </message>
    <message>
        <source>局面必须给出每个盘子所在的柱子，从最小的盘子开始，位数与盘数相同。</source>
        <translation>A position gives the peg of each disc, smallest first: one digit for each disc.</translation>
    </message>
    <message>
        <source>练习方式只能是follow（跟着递归走）。</source>
        <extracomment>The one practice a link or command line may name is follow, following the recursion</extracomment>
        <translation>The only practice that can be named is follow (Follow the recursion).</translation>
    </message>
    <message>
        <source>局面和跟着递归走不能同时给出。</source>
        <translation>A position and Follow the recursion cannot both be given.</translation>
    </message>
    <message>
        <source>这个局面的盘子已经全部在3号柱上。</source>
        <translation>In this position every disc is on peg 3 already.</translation>
    </message>
    <message>
        <source>只能给出discs（盘数）、position（局面）和practice（练习方式），每样一次。</source>
        <extracomment>The names a link or command line may give: discs, position, practice</extracomment>
        <translation>Only discs (the number of discs), position and practice can be given, each once.</translation>
    </message>
    <message numerus="yes">
        <source>这个局面最少需要%n步。</source>
        <extracomment>The practice line while a pupil solves a position: the least moves it needs</extracomment>
        <translation>
            <numerusform>This position needs at least %n move.</numerusform>
            <numerusform>This position needs at least %n moves.</numerusform>
        </translation>
    </message>
    <message>
        <source>跟着递归走完了：一共走了%1步（最少需要%2步），其中%3步一次走对，走错%4次，看了%5次提示。</source>
        <extracomment>The box after following the recursion to the end: moves made %1, the least %2, moves right at the first try %3, moves taken back %4, hints asked for %5</extracomment>
        <translation>You followed the recursion to the end. Moves made: %1 (the least: %2). Right at the first try: %3. Moves taken back: %4. Hints: %5.</translation>
    </message>
    <message>
        <source>这个局面最少需要%1步，你走了%2步，看了%3次提示。</source>
        <extracomment>The box after a position is solved: its least moves %1, moves made %2, hints asked for %3</extracomment>
        <translation>This position needed at least %1 moves. Moves made: %2. Hints: %3.</translation>
    </message>
    <message>
        <source>练习结果</source>
        <translation>Practice result</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>写程序</source>
        <extracomment>The practice menu&apos;s entry that opens the panel where pupils write their own program</extracomment>
        <translation>Write the program</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>运行结果</source>
        <translation>Run result</translation>
    </message>
    <message>
        <source>输出</source>
        <extracomment>What the pupil&apos;s program printed</extracomment>
        <translation>Output</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>单步运行</source>
        <translation>Run step by step</translation>
    </message>
    <message>
        <source>打开…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source># move(from, to) 把 from 号柱最上面的盘子移到 to 号柱（柱子是 1、2、3）。
# discs 是选好的盘子个数（现在是 %1 个）。

# 把 n 个盘子从 a 号柱借助 b 号柱移到 c 号柱：
def tolvar(n, a, b, c):
    if n == 1:
        move(a, c)
    else:
        # 在这里写出 n 大于 1 的情况
        pass


tolvar(discs, 1, 2, 3)
</source>
        <extracomment>The program the editor starts with; %1 is the disc count chosen. Keep it valid Python.</extracomment>
        <translation># move(from, to) moves the top disc of peg `from` onto peg `to` (the pegs are 1, 2 and 3).
# discs is the number of discs chosen (now %1).

# Moves n discs from peg a to peg c, with peg b to spare:
def tolvar(n, a, b, c):
    if n == 1:
        move(a, c)
    else:
        # write the case of more than one disc here
        pass


tolvar(discs, 1, 2, 3)
</translation>
    </message>
    <message>
        <source>正在运行……</source>
        <translation>Running…</translation>
    </message>
    <message>
        <source>第%1行第%2列有语法错误：%3</source>
        <translation>Syntax error at line %1, column %2: %3</translation>
    </message>
    <message>
        <source>第%1行有语法错误：%3</source>
        <translation>Syntax error at line %1: %3</translation>
    </message>
    <message>
        <source>这一行末尾可能少了冒号“:”（if、else、for、while、def 这样的行要以冒号结尾）。</source>
        <translation>the line may be missing its &apos;:&apos; at the end (lines such as if, else, for, while and def end with a colon).</translation>
    </message>
    <message>
        <source>括号没有配对：可能少了一个右括号，或多了一个。</source>
        <translation>a bracket is not matched: one may be missing its closing bracket, or there is one too many.</translation>
    </message>
    <message>
        <source>引号没有配对：字符串要以同样的引号结束。</source>
        <translation>a quote is not matched: a string must end with the same quote it began with.</translation>
    </message>
    <message>
        <source>缩进不对：冒号“:”后面的几行要多缩进4个空格，同一块里的行缩进要相同。</source>
        <translation>the indentation does not fit: the lines after a &apos;:&apos; are indented 4 more spaces, and the lines of one block are indented alike.</translation>
    </message>
    <message>
        <source>常见的原因是少了冒号“:”、括号没有配对或缩进不对。Python 的说明：%1</source>
        <translation>the usual causes are a missing &apos;:&apos;, an unmatched bracket or the indentation. Python says: %1</translation>
    </message>
    <message>
        <source>第%1行，%2 中的 move(%3, %4)：%5</source>
        <translation>Line %1, move(%3, %4) in %2: %5</translation>
    </message>
    <message>
        <source>第%1行的 move(%2, %3)：%4</source>
        <translation>Line %1, move(%2, %3): %4</translation>
    </message>
    <message>
        <source>%3第%1号盘子不能放在比它小的第%2号盘子上。</source>
        <extracomment>%3 is the warning a disc dropped onto a smaller one gives, then why</extracomment>
        <translation>%3 Disc %1 cannot go onto disc %2, which is smaller.</translation>
    </message>
    <message>
        <source>%1号柱上没有盘子。</source>
        <translation>there is no disc on peg %1.</translation>
    </message>
    <message>
        <source>没有%1号柱，柱子只有1、2、3号。</source>
        <translation>there is no peg %1: the pegs are 1, 2 and 3.</translation>
    </message>
    <message>
        <source>%1 不是柱子的号码，柱子是1、2、3。</source>
        <translation>%1 is not a peg number: the pegs are 1, 2 and 3.</translation>
    </message>
    <message>
        <source>盘子要移到另一根柱子上，这里两次都是%1号柱。</source>
        <translation>a disc must go to another peg, and both are peg %1 here.</translation>
    </message>
    <message>
        <source>递归没有结束：%1 的参数 %2 依次是 %3，一直没有遇到停止递归的情况（第%4行）。</source>
        <translation>The recursion never ends: the parameter %2 of %1 went %3 and the case that stops it was never reached (line %4).</translation>
    </message>
    <message>
        <source>递归没有结束：调用依次是 %1，一直没有遇到停止递归的情况（第%2行）。</source>
        <translation>The recursion never ends: the calls went %1 and the case that stops it was never reached (line %2).</translation>
    </message>
    <message>
        <source>程序运行太久，3秒内没有移动盘子，已被停止。它当时在第%1行。</source>
        <translation>The program ran too long without moving a disc for 3 seconds and was stopped. It was at line %1.</translation>
    </message>
    <message>
        <source>程序运行太久，3秒内没有移动盘子，已被停止。</source>
        <translation>The program ran too long without moving a disc for 3 seconds and was stopped.</translation>
    </message>
    <message>
        <source>移动超过10000次，程序已被停止（第%1行）。</source>
        <translation>More than 10000 moves: the program was stopped (line %1).</translation>
    </message>
    <message>
        <source>函数调用超过100000次，程序已被停止（第%1行）。</source>
        <translation>More than 100000 function calls: the program was stopped (line %1).</translation>
    </message>
    <message>
        <source>程序已停止。</source>
        <translation>The program was stopped.</translation>
    </message>
    <message>
        <source>Python 意外结束了，程序没有运行完。</source>
        <translation>Python ended unexpectedly; the program did not run to its end.</translation>
    </message>
    <message>
        <source>无法启动 Python（python3），程序没有运行。</source>
        <translation>Python (python3) could not be started; the program did not run.</translation>
    </message>
    <message>
        <source>第%1行出错：%2（%3）</source>
        <translation>Error at line %1: %2 (%3)</translation>
    </message>
    <message>
        <source>第%1行，%2 中出错：%3（%4）</source>
        <translation>Error at line %1, in %2: %3 (%4)</translation>
    </message>
    <message>
        <source>用到了没有定义的名字 %1。</source>
        <translation>the name %1 is used but never defined.</translation>
    </message>
    <message>
        <source>调用时参数的个数或类型不对。</source>
        <translation>a call has the wrong number or kind of arguments.</translation>
    </message>
    <message>
        <source>除以零。</source>
        <translation>a division by zero.</translation>
    </message>
    <message>
        <source>下标超出了范围。</source>
        <translation>an index is out of range.</translation>
    </message>
    <message>
        <source>字典里没有这个键。</source>
        <translation>the dictionary has no such key.</translation>
    </message>
    <message>
        <source>值不合适。</source>
        <translation>a value that does not fit.</translation>
    </message>
    <message>
        <source>这个值没有这样的属性或方法。</source>
        <translation>the value has no such attribute or method.</translation>
    </message>
    <message>
        <source>递归太深了。</source>
        <translation>the recursion went too deep.</translation>
    </message>
    <message>
        <source>变量在赋值之前就被用到了。</source>
        <translation>a variable is used before it is given a value.</translation>
    </message>
    <message>
        <source>程序在这里不能用 input() 读入。</source>
        <translation>input() cannot read anything here.</translation>
    </message>
    <message>
        <source>内存不够了。</source>
        <translation>there is not enough memory.</translation>
    </message>
    <message>
        <source>找不到要导入的模块。</source>
        <translation>the module to import cannot be found.</translation>
    </message>
    <message>
        <source>程序出错了。</source>
        <translation>the program went wrong.</translation>
    </message>
    <message>
        <source>完成了！用了%1次移动，最少只需要%2次。</source>
        <translation>Solved, in %1 moves! The least is %2.</translation>
    </message>
    <message>
        <source>程序运行完了，但盘子还没有全部移到3号柱：%1。</source>
        <translation>The program ended, but not every disc is on peg 3: %1.</translation>
    </message>
    <message>
        <source>程序运行完了，但没有移动任何盘子（没有调用 move）。</source>
        <translation>The program ended without moving any disc (move was never called).</translation>
    </message>
    <message>
        <source>%1号柱上是%2</source>
        <translation>peg %1 holds %2</translation>
    </message>
    <message>
        <source>%1号柱是空的</source>
        <translation>peg %1 is empty</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>，</source>
        <translation>; </translation>
    </message>
    <message>
        <source>（只显示前200行输出）</source>
        <translation>(only the first 200 lines of output are shown)</translation>
    </message>
    <message>
        <source>无法读取程序文件%1。</source>
        <translation>The program file %1 cannot be read.</translation>
    </message>
    <message>
        <source>程序文件%1太长了（最多64KB），没有打开。</source>
        <translation>The program file %1 is too long (64 KB at most) and was not opened.</translation>
    </message>
    <message>
        <source>程序文件%1不是UTF-8编码的文本，没有打开。</source>
        <translation>The program file %1 is not UTF-8 text and was not opened.</translation>
    </message>
    <message>
        <source>链接里的程序太长，读不出来。页面没有改变。</source>
        <translation>The program in the link is too long to be read. The page was left as it was.</translation>
    </message>
    <message>
        <source>链接里的程序读不出来：链接可能没有复制完整，或被改动过。页面没有改变。</source>
        <translation>The program in the link cannot be read: the link may not have been copied whole, or it was changed. The page was left as it was.</translation>
    </message>
    <message>
        <source>程序太长，放不进链接。链接没有复制。</source>
        <translation>The program is too long for a link. No link was copied.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>单步演示或手工操作过程</source>
        <extracomment>What a screen reader calls the move log box</extracomment>
        <translation>Moves so far</translation>
    </message>
    <message>
        <source>最优策略</source>
        <extracomment>What a screen reader calls the box of the best solution and the recursion tree</extracomment>
        <translation>Best solution</translation>
    </message>
    <message>
        <source>%1号盘子</source>
        <extracomment>What a screen reader calls disc number %1</extracomment>
        <translation>Disc %1</translation>
    </message>
    <message>
        <source>在%1号柱第%2层</source>
        <extracomment>Where a disc stands: on peg %1, level %2 counted from the bottom</extracomment>
        <translation>On peg %1, level %2</translation>
    </message>
    <message>
        <source>已拿起</source>
        <extracomment>A disc lifted from the keyboard</extracomment>
        <translation>Lifted</translation>
    </message>
    <message>
        <source>移动次数</source>
        <extracomment>What a screen reader calls the number of moves made at the top right of the board</extracomment>
        <translation>Moves made</translation>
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
