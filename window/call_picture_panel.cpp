// The recursion picture's panel: its parts, their fonts and their movement.

#include "call_picture_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "call_frame_delegate.h"
#include "call_picture_room.h"
#include "call_stack_model.h"
#include "call_tree_accessible.h"
#include "call_tree_view.h"
#include "flat_scroll_bars.h"
#include "fonts.h"
#include "kept_pictures.h"
#include "text_size.h"

namespace kestrom {

namespace {

constexpr int kMovementMilliseconds = 150;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

QLabel* heading(QWidget* parent, const char* name, const std::string& caption) {
    auto* label = new QLabel(text(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

// The stack's list, with what is drawn over its frames: the frames that leave it, still moving.
class CallPicturePanel::StackList : public QListView {
  public:
    StackList(QWidget* parent, std::function<void(QPaintDevice*)> drawOver)
        : QListView(parent), drawOver_(std::move(drawOver)) {}

    // Lays the frames out now if a change asked for it, as painting them would.
    void layOutNow() { executeDelayedItemsLayout(); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QListView::paintEvent(event);
        drawOver_(viewport());
    }

  private:
    std::function<void(QPaintDevice*)> drawOver_;
};

CallPicturePanel::CallPicturePanel(QWidget* parent, const Words& words,
                                   std::function<void(int)> clicked, std::function<bool()> moves)
    : QWidget(parent), moves_(std::move(moves)) {
    installCallTreeAccessibility();
    setObjectName(QStringLiteral("callPicture"));
    setAccessibleName(text(words.callPictureName));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(246, 246, 246));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    stackHeading_ = heading(this, "callStackHeading", words.callStackName);
    frames_ = new CallStackModel(this);
    delegate_ = new CallFrameDelegate(this, [this](int row) { return arrival(row); });
    stack_ = new StackList(this, [this](QPaintDevice* on) { drawLeavingFrames(on); });
    stack_->setObjectName(QStringLiteral("callStack"));
    stack_->setAccessibleName(text(words.callStackName));
    stack_->setModel(frames_);
    stack_->setItemDelegate(delegate_);
    stack_->setSelectionMode(QAbstractItemView::NoSelection);
    stack_->setResizeMode(QListView::Adjust);
    stack_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    stack_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stack_->setWordWrap(true);
    FlatScrollBars::apply(stack_);

    treeHeading_ = heading(this, "callTreeHeading", words.callTreeName);
    treeArea_ = new QScrollArea(this);
    treeArea_->setObjectName(QStringLiteral("callTreeArea"));
    tree_ = new CallTreeView(treeArea_, std::move(clicked));
    FlatScrollBars::apply(treeArea_);
    tree_->setAccessibleName(text(words.callTreeName));

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("callPictureNote"));
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stackHeading_);
    layout->addWidget(stack_);
    layout->addWidget(treeHeading_);
    layout->addWidget(treeArea_, 1);
    layout->addWidget(note_, 1);
    note_->hide();

    movement_.setObjectName(QStringLiteral("callPictureMotion"));
    movement_.setParent(this);
    movement_.setStartValue(0.0);
    movement_.setEndValue(1.0);
    movement_.setDuration(kMovementMilliseconds);
    connect(&movement_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        tree_->setProgress(v.toDouble());
        updateArrivingFrames();
    });
    connect(&movement_, &QAbstractAnimation::finished, this, [this] { land(); });
    setTextSize(kNormalTextSize);
}

namespace {

// The room the panel's text asks for at `percent`.
int textRoom(int percent) {
    return 330 * percent / 100;
}

// The room of the whole tree of kWholeTreeDiscs discs with its boxes' text at 100%, with the
// panel's margins and the frame of the tree's room round it.
int wholeTreeRoom() {
    const QStyle* style = QApplication::style();
    const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin) +
                        style->pixelMetric(QStyle::PM_LayoutRightMargin) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return CallTreeView::wholeTreeWidth(songFont(kCaptionPoints, false)) + margins;
}

}  // namespace

int CallPicturePanel::wantedWidth(int percent) {
    return std::max(textRoom(percent), wholeTreeRoom());
}

int CallPicturePanel::defaultWidth(int clientWidth, int boardLeast, int percent) {
    return int(std::floor(defaultCallPictureRoom(clientWidth, boardLeast, textRoom(percent),
                                                 wholeTreeRoom(), kLeastWidth)));
}

void CallPicturePanel::setTextSize(int percent) {
    const qreal points = scaledPoints(kCaptionPoints, percent);
    for (QLabel* h : {stackHeading_, treeHeading_}) h->setFont(songFont(points, true));
    stack_->setFont(songFont(points, false));
    note_->setFont(songFont(points, false));
    tree_->setBaseFont(songFont(points, false), double(kNormalTextSize) / percent);
    fitStack(true);
}

void CallPicturePanel::setNote(const std::string& note) {
    land();
    const bool pictured = note.empty();
    note_->setText(text(note));
    note_->setVisible(!pictured);
    for (QWidget* w : {static_cast<QWidget*>(stackHeading_), static_cast<QWidget*>(stack_),
                       static_cast<QWidget*>(treeHeading_), static_cast<QWidget*>(treeArea_)})
        w->setVisible(pictured);
}

void CallPicturePanel::change() {
    const bool sameStep =
        movement_.state() == QAbstractAnimation::Running && movement_.currentTime() == 0;
    if (sameStep) return;
    land();
    if (!isVisible() || !moves_ || !moves_()) return;
    tree_->startMove();
    movement_.start();
}

double CallPicturePanel::arrival(int row) const {
    if (row < arrivingFrom_ || movement_.state() != QAbstractAnimation::Running) return 1;
    return movement_.currentValue().toDouble();
}

void CallPicturePanel::land() {
    if (movement_.state() == QAbstractAnimation::Running) {
        updateArrivingFrames();  // drawn where they stand, and those leaving gone
        movement_.stop();
    }
    arrivingFrom_ = kNoneArriving;
    leaving_.clear();
    tree_->setProgress(1);
}

// The frames leaving are drawn as they were drawn last, where they stood, fading out, while the
// frame above them (the call that made them, which now lists its steps) grows down over them:
// nothing of its new lines shows through them before its edge has passed.
CallPicturePanel::LeavingPlaces CallPicturePanel::leavingPlaces() const {
    LeavingPlaces at;
    at.top = leavingTop_ - stack_->verticalScrollBar()->value();
    at.bottom = at.top;
    for (const Leaving& frame : leaving_) at.bottom += frame.height;
    const int rows = frames_->rowCount();
    const int grown = rows > 0 ? stack_->visualRect(frames_->index(rows - 1)).bottom() + 1 : at.top;
    at.gone = movement_.currentValue().toDouble();
    at.grown = grown;
    at.edge = at.top + int(std::lround((grown - at.top) * at.gone));
    at.drawn = QRect(0, std::min(at.top, grown), stack_->viewport()->width(),
                     std::max(at.bottom, grown) - std::min(at.top, grown));
    return at;
}

void CallPicturePanel::drawLeavingFrames(QPaintDevice* on) const {
    if (leaving_.empty() || movement_.state() != QAbstractAnimation::Running) return;
    const LeavingPlaces at = leavingPlaces();
    const int below = std::max(at.bottom, at.grown);  // all the edge has still to pass
    if (below <= at.edge) return;
    QPainter p(on);
    p.setClipRect(QRect(0, at.edge, at.drawn.width(), below - at.edge));
    p.fillRect(at.drawn, stack_->viewport()->palette().color(QPalette::Base));
    p.setOpacity(1 - at.gone);
    int top = at.top;
    for (const Leaving& frame : leaving_) {
        drawInBands(p, QPointF(0, top), frame.picture);
        top += frame.height;
    }
}

// Only frames coming into the stack move with the panel's movement: only they are drawn again.
void CallPicturePanel::updateArrivingFrames() {
    if (!leaving_.empty()) stack_->viewport()->update(leavingPlaces().drawn);
    const int rows = frames_->rowCount();
    if (arrivingFrom_ >= rows) return;
    QRect moved;
    for (int row = arrivingFrom_; row < rows; ++row)
        moved |= stack_->visualRect(frames_->index(row));
    // A frame slides down out of the one above it.
    if (arrivingFrom_ > 0) moved |= stack_->visualRect(frames_->index(arrivingFrom_ - 1));
    stack_->viewport()->update(moved);
}

// The stack takes the height of its frames, up to a share of the panel that leaves the tree room
// for a few levels, and less where the tree needs more to be seen whole with its boxes' text at
// 100%; beyond that it scrolls, keeping the call at work in view. It does not shrink while frames
// stand in it: a tree that moved up and down at every step would be hard to follow.
void CallPicturePanel::fitStack(bool remeasure) {
    const int rows = frames_->rowCount();
    const int known = remeasure ? 0 : std::min(rows, int(frameHeights_.size()));
    frameHeights_.resize(std::size_t(rows));
    for (int row = known; row < rows; ++row)
        frameHeights_[std::size_t(row)] = stack_->sizeHintForRow(row);
    int height = 2 * stack_->frameWidth();
    for (const int h : frameHeights_) height += h;
    const int room = stackRoom();
    const int wanted = std::min(height, room);
    stackHeight_ = remeasure || rows == 0 ? wanted : std::min(room, std::max(stackHeight_, wanted));
    stack_->setFixedHeight(stackHeight_);
    // Laid out once for all of a command's changes, and before anything is painted: painting
    // does not lay the list out, and a frame come or gone would be drawn a moment late.
    stack_->layOutNow();
    if (height <= stackHeight_)
        stack_->verticalScrollBar()->setValue(0);
    else if (rows > 0)
        stack_->scrollTo(frames_->index(rows - 1));
    stackToFit_ = false;
}

int CallPicturePanel::stackRoom() const {
    const QMargins margins = layout()->contentsMargins();
    const int fixed = margins.top() + margins.bottom() + 3 * layout()->spacing() +
                      stackHeading_->sizeHint().height() + treeHeading_->sizeHint().height();
    const int leftByTree = height() - fixed - tree_->leastHeight();
    // The call at work's name and the step under way, at least, where a tree too deep for the
    // panel's height would leave less: that tree scrolls anyway.
    const int least = 2 * QFontMetrics(stack_->font()).lineSpacing() + 4 * stack_->frameWidth();
    return std::min(height() * 11 / 20, std::max(least, leftByTree));
}

void CallPicturePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitStack(event->size().width() != event->oldSize().width());
}

void CallPicturePanel::setFrameCount(int count) {
    change();
    const int was = frames_->rowCount();
    // Frames that leave while the panel moves are drawn leaving (see drawLeavingFrames).
    if (count < was && movement_.state() == QAbstractAnimation::Running) {
        leavingTop_ = 0;
        for (int row = 0; row < count && row < int(frameHeights_.size()); ++row)
            leavingTop_ += frameHeights_[std::size_t(row)];
        for (int row = count; row < was && row < int(frameHeights_.size()); ++row) {
            const QImage picture = delegate_->lastPicture(row);
            if (!picture.isNull()) leaving_.push_back({picture, frameHeights_[std::size_t(row)]});
        }
    }
    frames_->setCount(count);
    // The list view tells its accessible items of no rows that come or go, and they would go on
    // reading the rows they were made for: they are made anew, and a screen reader is told.
    if (count != was) {
        QAccessibleTableModelChangeEvent reset(stack_,
                                               QAccessibleTableModelChangeEvent::ModelReset);
        if (QAccessible::isActive()) {
            QAccessible::updateAccessibility(&reset);
        } else if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(stack_)) {
            if (QAccessibleTableInterface* table = list->tableInterface())
                table->modelChange(&reset);
        }
    }
    if (count > was && movement_.state() == QAbstractAnimation::Running)
        arrivingFrom_ = std::min(arrivingFrom_, was);
    if (count != was) stackToFit_ = true;
}

void CallPicturePanel::setFrame(int depth, const CallFrame& frame) {
    change();
    frames_->setFrame(depth, frame);
    // Most steps change what a frame says, not its height: only a new height lays the list out
    // again.
    const int height = stack_->sizeHintForRow(depth);
    if (depth < int(frameHeights_.size()) && frameHeights_[std::size_t(depth)] == height) return;
    emit delegate_->sizeHintChanged(frames_->index(depth));
    if (depth < int(frameHeights_.size())) frameHeights_[std::size_t(depth)] = height;
    stackToFit_ = true;
}

void CallPicturePanel::settle() {
    // The tree, gone deeper, asks for more room below the stack.
    if (const int least = tree_->leastHeight(); least != treeLeast_) {
        treeLeast_ = least;
        stackToFit_ = true;
    }
    if (movement_.state() != QAbstractAnimation::Running) tree_->keepPathInView();
    if (!stackToFit_) return;
    stackToFit_ = false;
    fitStack();
}

void CallPicturePanel::setNode(const CallNode& node) {
    change();
    tree_->setNode(node);
}

void CallPicturePanel::removeNode(int row) {
    change();
    tree_->removeNode(row);
}

void CallPicturePanel::setExtent(float width, int levels) {
    tree_->setExtent(width, levels);
}

void CallPicturePanel::clear() {
    land();
    setFrameCount(0);
    settle();
    const std::vector<int> rows = tree_->rows();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) tree_->removeNode(*row);
}

}  // namespace kestrom
