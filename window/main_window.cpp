// The main window: its controls, and routing every event to the game.

#include "main_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>

#include "board.h"
#include "dragging.h"
#include "fonts.h"
#include "history.h"
#include "language.h"
#include "resize.h"
#include "settings_file.h"
#include "text_size.h"
#include "window_design.h"

namespace kestrom {

namespace {

void setColours(QWidget& w, QPalette::ColorRole backRole, QColor back, QPalette::ColorRole textRole,
                QColor text) {
    QPalette p = w.palette();
    if (back.isValid()) p.setColor(backRole, back);
    if (text.isValid()) p.setColor(textRole, text);
    w.setPalette(p);
}

}  // namespace

MainWindow::MainWindow()
    : state_(std::make_unique<GameState>()), settings_(readSettingsFile(settingsFilePath())) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(tr("Kestrom游戏"));
    controls_.window = this;
    controls_.discCountChosen = [this](int index) {
        autoRun_->stop();
        route([this, index] { chooseDiscCount(*state_, *view_, Int16(index)); });
    };
    // A box brought up from the keyboard in mid-drag puts the disc held by the mouse back on
    // its peg first. A disc lifted with the peg keys stays lifted: its drop is a key too.
    controls_.beforeMessage = [this] {
        if (state_->liftedLabel == 0) endDrag(*state_, *view_);
    };
    // A step of a self-running run glides in at most half its interval; a command at once.
    controls_.runInterval = [this] { return autoRun_->stepping() ? autoRun_->interval() : 0; };
    view_ = std::make_unique<QtBoardView>(controls_, Twips(logicalDpiX(), logicalDpiY()),
                                          wordsIn(installedLanguage()));
    autoRun_ = new AutoRunTimer(
        this,
        [this](AutoRun run) {
            bool goesOn = false;
            route([&] { goesOn = stepAutoRun(*state_, *view_, run); });
            return goesOn;
        },
        [this] { showRunState(); });
    autoRun_->setInterval(kRunSpeeds[settings_.runSpeed].milliseconds);
    view_->setGlides(settings_.glides);

    createControls();
    createCallPicture();
    createMenu();
    const Twips& t = view_->twips();
    resize(t.toPixelsX(kDesignedClientWidth),
           t.toPixelsY(kDesignedClientHeight) + menuBar()->sizeHint().height());

    route([this] { buildBoard(*state_, *view_); });
    if (settings_.textSize != kNormalTextSize) setTextSize(settings_.textSize);
    // Beside the board, the picture widens the window by its room, as far as the screen allows;
    // in its own window, that window shows with this one.
    pictureGeometry_ = readCallPictureGeometry(settingsFilePath());
    standCallPicture(settings_.callPicture, settings_.callPictureWindow);
    loaded_ = true;
    QApplication::instance()->installEventFilter(this);
}

// The picture's own window, where it stood, is kept for the next start.
MainWindow::~MainWindow() {
    if (pictureWindow_ && pictureWindow_->isVisible()) {
        pictureGeometry_ = pictureWindow_->saveGeometry();
        rememberSettings();
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Shown, the window has its frame: it fits the screen with it.
    keepOnScreen();
    if (pictureWindow_ && settings_.callPicture && settings_.callPictureWindow &&
        !pictureWindow_->isVisible())
        pictureWindow_->showAt(pictureGeometry_, *this,
                               QSize(CallPicturePanel::wantedWidth(settings_.textSize), height()));
}

// Closing the board's window ends the program: the picture's own window goes with it, and is
// kept as it stood, shown, for the next start.
void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (pictureWindow_ && pictureWindow_->isVisible()) {
        pictureGeometry_ = pictureWindow_->saveGeometry();
        rememberSettings();
        pictureWindow_->hide();
    }
}

void MainWindow::createControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    setColours(*client, QPalette::Window, Qt::white, QPalette::WindowText, QColor(255, 0, 0));
    setCentralWidget(client);
    controls_.client = client;

    const Twips& t = view_->twips();
    auto place = [&t](QWidget* w, DesignedPlace p) {
        w->setGeometry(t.toPixelsX(p.left), t.toPixelsY(p.top), t.toPixelsX(p.width),
                       t.toPixelsY(p.height));
    };
    auto textBox = [&](const char* name, QColor text, DesignedPlace designed) {
        auto* box = new LogBox(client);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(logBoxFont(kLogBoxPoints));
        setColours(*box, QPalette::Base, QColor(), QPalette::Text, text);
        place(box, designed);
        return box;
    };
    // Labels on the white form: "window background" is the text-area colour, not the grey
    // of dialogs.
    const QColor windowBackground = palette().color(QPalette::Base);
    auto label = [&](QLabel* l, const char* name, const QString& caption, QFont font, QColor back,
                     QColor text, Qt::Alignment align) {
        l->setObjectName(QString::fromLatin1(name));
        l->setText(caption);
        l->setFont(font);
        l->setAutoFillBackground(true);
        setColours(*l, QPalette::Window, back, QPalette::WindowText, text);
        l->setAlignment(align);
        return l;
    };

    controls_.strategyBox = textBox("strategyBox", QColor(0, 0, 255), kStrategyBoxPlace);
    controls_.moveLogBox = textBox("moveLogBox", QColor(0, 0, 0), kMoveLogBoxPlace);
    setTabOrder(controls_.moveLogBox, controls_.strategyBox);

    controls_.moveCounter =
        label(new QLabel(client), "moveCounter", QString(), songFont(kCounterPoints, true),
              windowBackground, QColor(255, 0, 0), Qt::AlignCenter);
    place(controls_.moveCounter, kMoveCounterPlace);

    //: The caption under peg 1 before the board is built; start-up replaces it at once
    controls_.pegCaptions[1] =
        label(new QLabel(client), "pegCaption(1)", tr("1号"), songFont(kCaptionPoints, true),
              windowBackground, QColor(0, 0, 0), Qt::AlignCenter);
    place(controls_.pegCaptions[1], kPegCaptionPlace);

    // A peg's part in a decomposition's call at work, on the tint of the call at work's line in
    // the strategy box; hidden until a decomposition runs.
    controls_.pegRoles[1] =
        label(new QLabel(client), "pegRole(1)", QString(), songFont(kCaptionPoints, true),
              QColor(255, 210, 74), QColor(90, 60, 0), Qt::AlignCenter);
    place(controls_.pegRoles[1], kPegRolePlace);
    controls_.pegRoles[1]->hide();

    auto* disc =
        new DiscLabel(1, client, [this](int i, DiscLabel::Event e, int b, double x, double y) {
            onDiscMouse(i, e, b, x, y);
        });
    controls_.discs[1] = disc;
    label(disc, "disc(1)", QStringLiteral("1"), songFont(kCaptionPoints, true), QColor(128, 128, 0),
          QColor(0, 0, 192), Qt::AlignLeft | Qt::AlignVCenter);
    place(disc, kDiscPlace);

    controls_.pegBars[1] =
        label(new QLabel(client), "pegBar(1)", QString(), font(), QColor(255, 0, 0),
              palette().color(QPalette::WindowText), Qt::AlignLeft);
    place(controls_.pegBars[1], kPegBarPlace);
}

void MainWindow::onDiscMouse(int index, DiscLabel::Event event, int buttons, double x, double y) {
    const Twips& t = view_->twips();
    const float X = t.fromPixelsX(x);
    const float Y = t.fromPixelsY(y);
    const Int16 i = Int16(index);
    const Int16 b = Int16(buttons);
    if (event == DiscLabel::Event::Down) autoRun_->stop();
    route([&] {
        switch (event) {
            case DiscLabel::Event::Down:
                pressDisc(*state_, *view_, i, b, 0, X, Y);
                break;
            case DiscLabel::Event::Move:
                dragDisc(*state_, *view_, i, b, 0, X, Y);
                break;
            case DiscLabel::Event::Up:
                releaseDisc(*state_, *view_, i, b, 0, X, Y);
                break;
        }
    });
}

// A running demonstration shows its check mark, and the text boxes follow their newest lines.
void MainWindow::showRunState() {
    const std::optional<AutoRun> run = autoRun_->running();
    demonstrationRun_->setChecked(run == AutoRun::Demonstration);
    decompositionRun_->setChecked(run == AutoRun::Decomposition);
    controls_.moveLogBox->setFollowEnd(run.has_value());
    controls_.strategyBox->setFollowEnd(run.has_value());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeCallPicture();
    if (!loaded_) return;  // the board is laid out once it has been built
    route([this] { layOutBoard(*state_, *view_); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            // Seen before the window finds the widget under the pointer: a click where a
            // gliding disc passes acts on the board as it is once the disc has landed.
            if (view_->gliding()) view_->landGlide();
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showHistoryState() {
    undo_->setEnabled(canUndo(*state_));
    redo_->setEnabled(canRedo(*state_));
}

void MainWindow::route(const std::function<void()>& handler) {
    view_->landGlide();  // the picture catches up before anything else happens
    handler();
    view_->flush();
    showHistoryState();
    showPracticeRoom();
}

}  // namespace kestrom
