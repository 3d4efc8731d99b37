#include "form1.h"

#include <QApplication>
#include <QMenuBar>
#include <QResizeEvent>

#include "board.h"
#include "demo.h"
#include "dragging.h"
#include "fonts.h"
#include "introduction.h"
#include "listing.h"
#include "resize.h"
#include "trace.h"

namespace kestrom {

namespace {

// The client area at creation, in twips.
constexpr int kClientWidth = 14730;
constexpr int kClientHeight = 7875;

QFont SongFont(int points, bool bold) {
    QFont font(QString::fromUtf8(kSongFamily), points);
    font.setBold(bold);
    return font;
}

void SetColours(QWidget& w, QPalette::ColorRole backRole, QColor back, QPalette::ColorRole textRole,
                QColor text) {
    QPalette p = w.palette();
    if (back.isValid()) p.setColor(backRole, back);
    if (text.isValid()) p.setColor(textRole, text);
    w.setPalette(p);
}

}  // namespace

Form1::Form1() : state_(std::make_unique<GameState>()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kestrom游戏"));
    controls_.form = this;
    controls_.plateClicked = [this](int index) {
        route([this, index] { plate_Click(*state_, *view_, Int16(index)); });
    };
    view_ = std::make_unique<QtFormView>(controls_, Twips(logicalDpiX(), logicalDpiY()));

    createControls();
    createMenu();
    const Twips& t = view_->twips();
    resize(t.toPixelsX(kClientWidth), t.toPixelsY(kClientHeight) + menuBar()->sizeHint().height());

    route([this] { Form_Load(*state_, *view_); });
    loaded_ = true;
}

Form1::~Form1() = default;

void Form1::createControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    SetColours(*client, QPalette::Window, Qt::white, QPalette::WindowText, QColor(255, 0, 0));
    setCentralWidget(client);
    controls_.client = client;

    const Twips& t = view_->twips();
    auto place = [&t](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(t.toPixelsX(left), t.toPixelsY(top), t.toPixelsX(width),
                       t.toPixelsY(height));
    };
    auto textBox = [&](const char* name, QColor text, int left, int top, int width, int height) {
        auto* box = new LogBox(client);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(SongFont(12, false));
        SetColours(*box, QPalette::Base, QColor(), QPalette::Text, text);
        place(box, left, top, width, height);
        return box;
    };
    // Labels on the white form: "window background" is the text-area colour, not the grey
    // of dialogs.
    const QColor windowBackground = palette().color(QPalette::Base);
    auto label = [&](QLabel* l, const char* name, const char* caption, QFont font, QColor back,
                     QColor text, Qt::Alignment align) {
        l->setObjectName(QString::fromLatin1(name));
        l->setText(QString::fromUtf8(caption));
        l->setFont(font);
        l->setAutoFillBackground(true);
        SetColours(*l, QPalette::Window, back, QPalette::WindowText, text);
        l->setAlignment(align);
        return l;
    };

    controls_.Text2 = textBox("Text2", QColor(0, 0, 255), 6840, 5400, 7695, 2295);
    controls_.Text1 = textBox("Text1", QColor(0, 0, 0), 120, 5400, 6375, 2415);
    setTabOrder(controls_.Text1, controls_.Text2);

    controls_.Label2 = label(new QLabel(client), "Label2", "", SongFont(15, true), windowBackground,
                             QColor(255, 0, 0), Qt::AlignCenter);
    place(controls_.Label2, 13440, 120, 1215, 495);

    controls_.Label1[1] = label(new QLabel(client), "Label1(1)", "1号", SongFont(12, true),
                                windowBackground, QColor(0, 0, 0), Qt::AlignCenter);
    place(controls_.Label1[1], 6840, 4440, 1215, 495);

    auto* disc =
        new DiscLabel(1, client, [this](int i, DiscLabel::Event e, int b, double x, double y) {
            onDiscMouse(i, e, b, x, y);
        });
    controls_.platelbl[1] = disc;
    label(disc, "platelbl(1)", "1", SongFont(12, true), QColor(128, 128, 0), QColor(0, 0, 192),
          Qt::AlignLeft | Qt::AlignVCenter);
    place(disc, 4440, 3840, 3500, 250);

    controls_.stick[1] = label(new QLabel(client), "stick(1)", "", font(), QColor(255, 0, 0),
                               palette().color(QPalette::WindowText), Qt::AlignLeft);
    place(controls_.stick[1], 3720, 1320, 135, 3855);
}

void Form1::addCommand(QMenu* menu, const char* name, const char* caption, int functionKey,
                       void (*command)(GameState&, FormView&)) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(QKeySequence(functionKey));
    connect(action, &QAction::triggered, this,
            [this, command] { route([this, command] { command(*state_, *view_); }); });
}

void Form1::createMenu() {
    auto submenu = [this](QWidget* parent, const char* name, const char* caption) {
        auto* menu = new QMenu(QString::fromUtf8(caption), parent);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    QMenu* begin = submenu(this, "begin", "开始游戏");
    menuBar()->addMenu(begin);
    addCommand(begin, "rule", "游戏介绍", Qt::Key_F1,
               [](GameState&, FormView& v) { rule_Click(v); });
    controls_.select = submenu(begin, "select", "选择盘数");
    begin->addMenu(controls_.select);
    AddPlateEntry(controls_, 1, QStringLiteral("1个盘子"));
    addCommand(begin, "reload", "重新加载", Qt::Key_F2, reload_Click);

    QMenu* solve = submenu(this, "solve", "游戏解密");
    menuBar()->addMenu(solve);
    addCommand(solve, "minstep", "最少步数", Qt::Key_F3,
               [](GameState& s, FormView& v) { minstep_Click(s, v); });
    addCommand(solve, "decode", "游戏破解", Qt::Key_F4, decode_Click);
    addCommand(solve, "show", "单步演示", Qt::Key_F5, show_Click);

    QMenu* resolve = submenu(this, "resolve", "递归分解");
    menuBar()->addMenu(resolve);
    addCommand(resolve, "stepbystep", "单步分解", Qt::Key_F6, stepbystep_Click);

    // Ends the program at once, whatever game or demonstration is under way.
    QAction* exit = menuBar()->addAction(QStringLiteral("退出"));
    exit->setObjectName(QStringLiteral("exit"));
    connect(exit, &QAction::triggered, this, [this] {
        close();
        QApplication::quit();
    });
}

void Form1::onDiscMouse(int index, DiscLabel::Event event, int buttons, double x, double y) {
    const Twips& t = view_->twips();
    const float X = t.fromPixelsX(x);
    const float Y = t.fromPixelsY(y);
    const Int16 i = Int16(index);
    const Int16 b = Int16(buttons);
    route([&] {
        switch (event) {
            case DiscLabel::Event::Down:
                platelbl_MouseDown(*state_, *view_, i, b, 0, X, Y);
                break;
            case DiscLabel::Event::Move:
                platelbl_MouseMove(*state_, *view_, i, b, 0, X, Y);
                break;
            case DiscLabel::Event::Up:
                platelbl_MouseUp(*state_, *view_, i, b, 0, X, Y);
                break;
        }
    });
}

void Form1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!loaded_) return;  // the board is laid out once it has been built
    route([this] { Form_Resize(*state_, *view_); });
}

void Form1::route(const std::function<void()>& handler) {
    handler();
    view_->flushText();
}

}  // namespace kestrom
