// The game's view of the real window: control arrays by index, in twips, and the message box.

#include "qt_board_view.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

#include "glide.h"
#include "practice_line.h"
#include "text_size.h"

namespace kestrom {

// Joins the name and the index in parentheses, so controlName("pegBar", 2) gives "pegBar(2)"; the
// name is read as Latin-1.
QString controlName(const char* name, int index) {
    return QString::fromLatin1(name) + QStringLiteral("(%1)").arg(index);
}

// Appends an action at the end of the menu, so entries show in the order they are added, not by
// index. The trigger calls discCountChosen with the captured index; `controls` is captured by
// reference, so the Controls must outlive the action. at() throws for an index past 10.
void addDiscCountEntry(Controls& controls, int index, const QString& caption) {
    QAction* action = controls.discCountMenu->addAction(caption);
    action->setObjectName(controlName("discCountEntry", index));
    QObject::connect(action, &QAction::triggered, controls.window,
                     [&controls, index] { controls.discCountChosen(index); });
    controls.discCountEntries.at(index) = action;
}

namespace {

// A run-time member of a label array takes member 1's look and size.
void copyLook(const QLabel& from, QLabel& to) {
    to.setText(from.text());
    to.setFont(from.font());
    to.setPalette(from.palette());
    to.setAutoFillBackground(from.autoFillBackground());
    to.setAlignment(from.alignment());
    // Only the size is copied. The new label stays at its parent's origin until the game places
    // it.
    to.resize(from.size());
    // A new member starts hidden, whatever member 1's state, so the game shows each one itself
    // through setVisible.
    to.hide();
}

// Gives the objectName stem of each array; any control not listed gets an empty stem.
const char* arrayName(Control c) {
    switch (c) {
        case Control::PegBar:
            return "pegBar";
        case Control::Disc:
            return "disc";
        case Control::PegCaption:
            return "pegCaption";
        case Control::DiscCountEntry:
            return "discCountEntry";
        case Control::PegRole:
            return "pegRole";
        default:
            return "";
    }
}

}  // namespace

QtBoardView::QtBoardView(Controls& controls, Twips twips, Words words)
    : c_(controls),
      twips_(twips),
      words_(std::move(words)),
      glide_(new DiscGlide(controls.window, twips)) {}

// Member 1 of each array is the pattern and must already exist before any other member is made.
// Peg arrays take indices up to 3 and discs and entries up to 10; at() throws beyond that.
void QtBoardView::createMember(Control array, int index) {
    switch (array) {
        case Control::PegBar:
        case Control::PegCaption:
        case Control::PegRole: {
            auto& members = array == Control::PegBar       ? c_.pegBars
                            : array == Control::PegCaption ? c_.pegCaptions
                                                           : c_.pegRoles;
            auto* label = new QLabel(c_.client);
            copyLook(*members.at(1), *label);
            members.at(index) = label;
            label->setObjectName(controlName(arrayName(array), index));
            break;
        }
        case Control::Disc: {
            auto* first = c_.discs.at(1);
            auto* label = new DiscLabel(index, c_.client, first->handler());
            copyLook(*first, *label);
            c_.discs.at(index) = label;
            label->setObjectName(controlName("disc", index));
            break;
        }
        case Control::DiscCountEntry:
            // A menu entry has no look to copy, so it takes entry 1's caption and is appended to
            // the menu.
            addDiscCountEntry(c_, index, c_.discCountEntries.at(1)->text());
            break;
        default:
            // Single controls, such as the move counter and the text boxes, have no members and
            // throw here.
            throw std::invalid_argument("not a control array");
    }
}

// Single controls ignore the index. Disc-count entries are QActions, not widgets, so they fall out
// of the switch and throw.
QWidget* QtBoardView::widget(Control c, int index) const {
    switch (c) {
        case Control::PegBar:
            return c_.pegBars.at(index);
        case Control::Disc:
            return c_.discs.at(index);
        case Control::PegCaption:
            return c_.pegCaptions.at(index);
        case Control::PegRole:
            return c_.pegRoles.at(index);
        case Control::MoveCounter:
            return c_.moveCounter;
        case Control::MoveLogBox:
            return c_.moveLogBox;
        case Control::StrategyBox:
            return c_.strategyBox;
        case Control::DiscCountEntry:
            break;
    }
    throw std::invalid_argument("not a control with a position");
}

LogBox* QtBoardView::box(Control c) const {
    if (c == Control::MoveLogBox) return c_.moveLogBox;
    if (c == Control::StrategyBox) return c_.strategyBox;
    throw std::invalid_argument("not a text box");
}

// A gliding disc is already where the game put it; only its picture is on the way.
float QtBoardView::left(Control c, int i) const {
    const QWidget* w = widget(c, i);
    // The pixel place is converted back to twips, so a value set in twips reads back as whole
    // pixels' worth.
    return twips_.fromPixelsX(w == glide_->disc() ? glide_->landing().x() : w->x());
}
float QtBoardView::top(Control c, int i) const {
    const QWidget* w = widget(c, i);
    return twips_.fromPixelsY(w == glide_->disc() ? glide_->landing().y() : w->y());
}
// Sizes ignore the glide, because only a disc's place is on the way.
float QtBoardView::width(Control c, int i) const {
    return twips_.fromPixelsX(widget(c, i)->width());
}
float QtBoardView::height(Control c, int i) const {
    return twips_.fromPixelsY(widget(c, i)->height());
}

void QtBoardView::setLeft(Control c, int i, float twips) {
    // The glide is landed first, so the y kept below is the landing y rather than a point part-way
    // along the glide.
    landIfGliding(c, i);
    QWidget* w = widget(c, i);
    w->move(twips_.toPixelsX(twips), w->y());
}

void QtBoardView::setTop(Control c, int i, float twips) {
    landIfGliding(c, i);
    QWidget* w = widget(c, i);
    w->move(w->x(), twips_.toPixelsY(twips));
}

void QtBoardView::setWidth(Control c, int i, float twips) {
    landIfGliding(c, i);
    QWidget* w = widget(c, i);
    // A negative twips width would give negative pixels, so it is clamped to 0 before the resize.
    w->resize(std::max(0, twips_.toPixelsX(twips)), w->height());
}

void QtBoardView::setHeight(Control c, int i, float twips) {
    landIfGliding(c, i);
    QWidget* w = widget(c, i);
    w->resize(w->width(), std::max(0, twips_.toPixelsY(twips)));
}

// Disc-count entries take the text on their action. Any widget that is not a QLabel ignores the
// caption.
void QtBoardView::setCaption(Control c, int i, const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    if (c == Control::DiscCountEntry) {
        c_.discCountEntries.at(i)->setText(text);
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(widget(c, i))) label->setText(text);
}

void QtBoardView::setVisible(Control c, int i, bool visible) {
    if (c == Control::DiscCountEntry) {
        c_.discCountEntries.at(i)->setVisible(visible);
        return;
    }
    // A gliding disc is landed before it is hidden or shown, so it stands at its place either way.
    landIfGliding(c, i);
    widget(c, i)->setVisible(visible);
}

void QtBoardView::bringToFront(Control c, int i) {
    widget(c, i)->raise();
    if (QWidget* gliding = glide_->disc()) gliding->raise();  // it stays in front of all
}

void QtBoardView::setAccessibleName(Control c, int i, const std::string& name) {
    widget(c, i)->setAccessibleName(QString::fromStdString(name));
}

// Qt announces the change (a description-changed event, which AT-SPI passes on to the screen
// reader), so the move counter's number is heard as the discs' places are.
void QtBoardView::setAccessibleDescription(Control c, int i, const std::string& text) {
    QString description = QString::fromStdString(text);
    // Each disc's latest description is stored even while the disc is marked, so that markDisc can
    // restore it once the mark is cleared.
    if (c == Control::Disc) {
        discDescriptions_.at(i) = description;
        if (c_.discs.at(i)->marked()) return;  // read once the mark goes
    }
    widget(c, i)->setAccessibleDescription(description);
}

void QtBoardView::setText(Control c, std::string_view text, std::size_t kept) {
    box(c)->setLog(text, kept);
}

void QtBoardView::glideDisc(const Glide& glide) {
    glide_->land();  // never two discs in the air
    if (!glides_) return;
    // A runInterval of 0 means the game is carrying out a command the user gave, and
    // glideMilliseconds turns the interval into the glide's length.
    const int milliseconds = glideMilliseconds(c_.runInterval ? c_.runInterval() : 0);
    QWidget* disc = widget(Control::Disc, glide.label);
    // With no time to glide, or with the disc hidden, the disc just stands at the new place the
    // game already gave it.
    if (milliseconds <= 0 || !disc->isVisible()) return;
    glide_->start(disc, glide, milliseconds);
}

void QtBoardView::setGlides(bool on) {
    glides_ = on;
    // Turning glides off also lands a glide already in flight.
    if (!on) glide_->land();
}

void QtBoardView::landIfGliding(Control c, int i) {
    // Only a disc can be gliding, so other controls skip the widget lookup.
    if (c == Control::Disc && widget(c, i) == glide_->disc()) glide_->land();
}

float QtBoardView::windowWidth() const {
    // Uses the frame width, border included, less the pixels besideBoard reports; without that
    // callback the board gets the whole width.
    const int beside = c_.besideBoard ? c_.besideBoard() : 0;
    return twips_.fromPixelsX(c_.window->frameGeometry().width() - beside);
}

// The board lays out in the window above the practice line's room, as if the window ended there.
float QtBoardView::windowHeight() const {
    const int room = c_.practiceLine ? c_.practiceLine->room() : 0;
    return twips_.fromPixelsY(c_.window->frameGeometry().height() - room);
}

void QtBoardView::showMessage(const std::string& body, const std::string& title) {
    // Any glide is landed first, so the box never stands over a disc part-way along its glide.
    glide_->land();
    if (c_.beforeMessage) c_.beforeMessage();
    flush();  // the board, the logs and the picture as they stand behind the box
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(body), QMessageBox::Ok, c_.window);
    // Only a text size other than the normal one changes the box's font, so at the normal size the
    // box keeps the style's font.
    if (textSize_ != kNormalTextSize) box.setFont(messageFont(textSize_));
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, as the box has no icon
    box.exec();
    // Keys go back to the board: without a window manager to hand the activation back from
    // the closed box, the window's shortcuts would stay dead until it was clicked.
    if (c_.window->isVisible()) c_.window->activateWindow();
}

// An empty description clears the mark and restores the disc's stored description. A nonempty one
// marks the disc and is read in its place, and it is set directly so the marked check in
// setAccessibleDescription does not hold it back.
void QtBoardView::markDisc(int label, const std::string& description) {
    DiscLabel* disc = c_.discs.at(label);
    disc->setMarked(!description.empty());
    disc->setAccessibleDescription(description.empty() ? discDescriptions_.at(label)
                                                       : QString::fromStdString(description));
}

void QtBoardView::markStrategyLine(int line, LineMark mark) {
    c_.strategyBox->markLine(line, mark);
}

// Each call-picture setter does nothing until a panel is given through setCallPicturePanel.
void QtBoardView::setCallPictureNote(const std::string& note) {
    if (picture_) picture_->setNote(note);
}
void QtBoardView::setCallFrameCount(int count) {
    if (picture_) picture_->setFrameCount(count);
}
void QtBoardView::setCallFrame(int depth, const CallFrame& frame) {
    if (picture_) picture_->setFrame(depth, frame);
}
void QtBoardView::setCallNode(const CallNode& node) {
    if (picture_) picture_->setNode(node);
}
void QtBoardView::removeCallNode(int row) {
    if (picture_) picture_->removeNode(row);
}
void QtBoardView::setCallTreeExtent(float width, int levels) {
    if (picture_) picture_->setExtent(width, levels);
}

void QtBoardView::setPracticeLine(const std::string& line) {
    // Without a practice line the text is dropped.
    if (c_.practiceLine) c_.practiceLine->say(QString::fromStdString(line));
}

// The two boxes are flushed first and then the picture settles; with no panel, only the boxes are
// brought up to date.
void QtBoardView::flush() {
    c_.moveLogBox->flush();
    c_.strategyBox->flush();
    if (picture_) picture_->settle();
}

}  // namespace kestrom
