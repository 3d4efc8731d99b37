// Drawing the call tree, fitting it to its room, and its boxes' movement.

#include "call_tree_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "call_frame_delegate.h"
#include "call_picture.h"
#include "call_tree_accessible.h"
#include "laid_out_text.h"

namespace kestrom {

namespace {

// The boxes' lines stand this many ems apart: their texts are Latin letters, digits and signs,
// which need less room than the font's line, made for Chinese.
constexpr double kLinePitch = 1.15;
// A call's name in two lines, "tolvar" over "(1,1,2,3)", where it has an opening bracket.
std::pair<QString, QString> nameLines(const std::string& name) {
    const QString text = QString::fromStdString(name);
    const qsizetype bracket = text.indexOf(u'(');
    if (bracket <= 0) return {text, QString()};
    return {text.left(bracket), text.mid(bracket)};
}

// The sign on a box's third line: its state, and for a finished call the moves it made.
QString stateSign(const CallNode& n) {
    switch (n.state) {
        case CallState::NotYetCalled:
            return QString();
        case CallState::Open:
            return QStringLiteral("…");
        case CallState::AtWork:
            return QStringLiteral("▶");
        case CallState::Finished:
            return QStringLiteral("✓%1").arg(n.moves);
    }
    return QString();
}

double eased(double t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

CallTreeView::CallTreeView(QScrollArea* area, std::function<void(int)> clicked)
    : area_(area), clicked_(std::move(clicked)) {
    setObjectName(QStringLiteral("callTree"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    area_->setWidget(this);
    area_->setWidgetResizable(false);
    area_->viewport()->installEventFilter(this);
    // Reached by Tab, and by a click, as any control of the window.
    setFocusPolicy(Qt::StrongFocus);
}

CallTreeView::~CallTreeView() {
    for (const auto& [row, id] : accessible_) QAccessible::deleteAccessibleInterface(id);
}

void CallTreeView::setNode(const CallNode& node) {
    auto [at, added] = boxes_.try_emplace(node.row);
    Box& box = at->second;
    if (added) {
        // A new box comes out of the box of the call that made it.
        const auto parent = boxes_.find(node.parentRow);
        box.from =
            parent != boxes_.end() ? drawnPlace(parent->second) : QPointF(node.x, node.level);
        box.arriving = true;
    }
    const bool told = !added && box.node.stateText != node.stateText;
    const bool unfolds = !added && box.node.folded != node.folded;
    if (added || box.node.name != node.name || box.node.state != node.state ||
        box.node.folded != node.folded || box.node.moves != node.moves)
        box.picture = QImage();  // its look changed: it is painted again
    box.node = node;
    // ...and of a call that folds or unfolds, as a tree's item expands or collapses.
    if (const QAccessible::Id id = accessibleItem(node.row);
        unfolds && id && QAccessible::isActive()) {
        QAccessible::State changed;
        changed.expanded = changed.collapsed = true;
        QAccessibleStateChangeEvent event(QAccessible::accessibleInterface(id), changed);
        QAccessible::updateAccessibility(&event);
    }
    // A screen reader listening hears a call's new state on the item it may be reading.
    if (const QAccessible::Id id = accessibleItem(node.row);
        told && id && QAccessible::isActive()) {
        QAccessibleEvent event(QAccessible::accessibleInterface(id),
                               QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    // A screen reader listening hears of a call that comes, in the place the tree gives it.
    if (added && QAccessible::isActive()) {
        QAccessibleEvent event(CallTreeAccessible::item(this, node.row),
                               QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&event);
    }
    // Most steps bring no line a box has not shown yet: only a new one can widen the boxes.
    const auto [first, second] = nameLines(node.name);
    bool widens = false;
    for (const QString& line : {first, second, stateSign(node)})
        if (!lines_.contains(line)) {
            lines_.insert(line);
            widens = true;
        }
    if (widens) fit();
    update();
}

void CallTreeView::removeNode(int row) {
    const auto id = accessible_.find(row);
    // A screen reader that had the call's item hears that it goes, while it still reads it.
    if (id != accessible_.end() && QAccessible::isActive()) {
        QAccessibleEvent event(QAccessible::accessibleInterface(id->second),
                               QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&event);
    }
    if (const auto gone = boxes_.find(row); gone != boxes_.end()) {
        const Box& box = gone->second;
        // The keyboard on a call that goes moves to the call that made it.
        if (row == current_) current_ = box.node.parentRow != row ? box.node.parentRow : 0;
        // While the tree moves, a box that goes is drawn going into the box of the call that
        // made it.
        if (progress_ < 1 && !box.picture.isNull())
            leaving_.push_back({box.picture, drawnPlace(box), box.node.parentRow});
        boxes_.erase(gone);
    }
    if (boxes_.empty()) lines_.clear();  // a new tree, perhaps in another language
    if (id != accessible_.end()) {
        QAccessible::deleteAccessibleInterface(id->second);
        accessible_.erase(id);
    }
    update();
}

void CallTreeView::setExtent(float width, int levels) {
    width_ = width;
    levels_ = levels;
    // A new tree starts from its own size; the same tree keeps the largest it has had.
    const bool newTree = boxes_.empty() || width <= 0;
    fitWidth_ = newTree ? width : std::max(fitWidth_, width);
    fitLevels_ = newTree ? levels : std::max(fitLevels_, levels);
    fit();
}

void CallTreeView::setBaseFont(const QFont& font, double least) {
    baseFont_ = font;
    least_ = least;
    fit();
}

int CallTreeView::leastHeight() const {
    if (fitLevels_ <= 0) return 0;
    QFont f = baseFont_;
    f.setPointSizeF(baseFont_.pointSizeF() * least_);
    const double drawn = callTreeSize(fitWidth_, fitLevels_, measuredBox(f)).height;
    return int(std::ceil(drawn)) + 2 * area_->frameWidth();
}

void CallTreeView::startMove() {
    for (auto& [row, box] : boxes_) {
        box.from = drawnPlace(box);
        box.arriving = false;
    }
    progress_ = 0;
}

void CallTreeView::setProgress(double progress) {
    const bool ends = progress >= 1 && progress_ < 1;
    progress_ = std::clamp(progress, 0.0, 1.0);
    if (ends || progress_ >= 1) {
        for (auto& [row, box] : boxes_) box.arriving = false;
        leaving_.clear();
        keepPathInView();
    }
    update();
}

std::vector<int> CallTreeView::rows() const {
    std::vector<int> rows;
    for (const auto& [row, box] : boxes_) rows.push_back(row);
    return rows;
}

const CallNode* CallTreeView::node(int row) const {
    const auto at = boxes_.find(row);
    return at == boxes_.end() ? nullptr : &at->second.node;
}

std::vector<int> CallTreeView::children(int row) const {
    std::vector<int> rows;
    for (const auto& [r, box] : boxes_)
        if (box.node.parentRow == row && r != row) rows.push_back(r);
    return rows;
}

int CallTreeView::atWorkRow() const {
    for (const auto& [row, box] : boxes_)
        if (box.node.state == CallState::AtWork) return row;
    return 0;
}

QPointF CallTreeView::drawnPlace(const Box& box) const {
    const QPointF to(box.node.x, box.node.level);
    if (progress_ >= 1) return to;
    return box.from + (to - box.from) * eased(progress_);
}

QRect CallTreeView::boxAt(QPointF place) const {
    const CallBoxPlace at = callBoxPlace(float(place.x()), 0, box_);
    const double top = at.top + place.y() * (box_.height + kCallTreeGapDown * box_.line);
    return QRect(int(std::lround(at.left)), int(std::lround(top)), int(box_.width),
                 int(box_.height));
}

QRect CallTreeView::drawnBox(int row) const {
    const auto at = boxes_.find(row);
    return at == boxes_.end() ? QRect() : boxAt(drawnPlace(at->second));
}

QRect CallTreeView::goingBox(const Leaving& box) const {
    const auto parent = boxes_.find(box.parentRow);
    const QPointF to = parent != boxes_.end() ? drawnPlace(parent->second) : box.from;
    return boxAt(box.from + (to - box.from) * eased(progress_));
}

std::vector<QRect> CallTreeView::goingBoxes() const {
    std::vector<QRect> drawn;
    for (const Leaving& box : leaving_) drawn.push_back(goingBox(box));
    return drawn;
}

QRect CallTreeView::placedBox(int row) const {
    const auto at = boxes_.find(row);
    return at == boxes_.end() ? QRect() : boxAt(QPointF(at->second.node.x, at->second.node.level));
}

CallBoxSize CallTreeView::measuredBox(const QFont& f) const {
    return boxIn(f, lines_, &advances_);
}

CallBoxSize CallTreeView::boxIn(const QFont& f, const QSet<QString>& lines,
                                QHash<QString, int>* advances) {
    const QFontMetricsF m(f);
    // The widths of the lines, measured once in each font: most steps bring no new line.
    const QString font = f.key() + QLatin1Char('\n');
    double text = 0;
    for (const QString& line : lines) {
        auto measure = [&] { return int(std::ceil(m.horizontalAdvance(line))); };
        text = std::max(
            text, double(advances ? keptFor(*advances, font + line, 4000, measure) : measure()));
    }
    const double em = f.pointSizeF() * m.fontDpi() / 72.0;
    const double line = std::round(kLinePitch * em);
    const double across = std::ceil(0.4 * em), down = std::ceil(0.12 * em);
    return {text + 2 * across, 3 * line + 2 * down, line};
}

int CallTreeView::wholeTreeWidth(const QFont& font) {
    // The widest lines of a tree of kWholeTreeDiscs discs: its calls' names and its top call's
    // moves.
    const QSet<QString> lines{QStringLiteral("tolvar"),
                              QStringLiteral("(%1,1,2,3)").arg(kWholeTreeDiscs),
                              QStringLiteral("✓%1").arg((1 << kWholeTreeDiscs) - 1)};
    const CallBoxSize box = boxIn(font, lines, nullptr);
    return int(std::ceil(callTreeSize(wholeCallTreeWidth(), wholeCallTreeLevels(), box).width));
}

void CallTreeView::fit() {
    const QSize room = area_->maximumViewportSize();
    const CallTreeSize view{double(room.width()), double(room.height())};
    double scale = callTreeScale(fitWidth_, fitLevels_, measuredBox(baseFont_), view, least_);
    // The boxes measured in the font of that scale may come out a pixel wider than a scaled box:
    // a little smaller then, down to the least.
    QFont f = baseFont_;
    for (int tries = 0;; ++tries) {
        f.setPointSizeF(baseFont_.pointSizeF() * scale);
        const CallTreeSize drawn = callTreeSize(fitWidth_, fitLevels_, measuredBox(f));
        if (tries == 4 || scale <= least_ ||
            (drawn.width <= view.width && drawn.height <= view.height))
            break;
        scale = std::max(least_, scale * 0.98);
    }
    const CallBoxSize was = box_;
    box_ = measuredBox(f);
    if (f != font() || box_.width != was.width || box_.height != was.height) ++look_;
    setFont(f);
    // The tree stands at the left of its room, where it stays as its calls open and close.
    const CallTreeSize tree = callTreeSize(width_, levels_, box_);
    resize(std::max(int(std::ceil(tree.width)), area_->viewport()->width()),
           std::max(int(std::ceil(tree.height)), area_->viewport()->height()));
    setProgress(progress_);
}

bool CallTreeView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_->viewport() && event->type() == QEvent::Resize) {
        fit();
        // The scroll area sets its scroll bars' ranges for the new room after this: the path is
        // brought into view once it has.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (progress_ >= 1) keepPathInView();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// A box clicked becomes the box the keyboard is on; a call already opened goes back to where it
// opened.
void CallTreeView::mousePressEvent(QMouseEvent* event) {
    for (const auto& [row, box] : boxes_) {
        if (!boxAt(drawnPlace(box)).contains(event->position().toPoint())) continue;
        const bool opened = box.node.state != CallState::NotYetCalled;
        const int clicked = row;
        setCurrent(clicked);
        if (opened) clicked_(clicked);
        return;
    }
    QWidget::mousePressEvent(event);
}

void CallTreeView::keyPressEvent(QKeyEvent* event) {
    if (boxes_.empty()) return QWidget::keyPressEvent(event);
    int now = boxes_.count(current_) ? current_ : atWorkRow();
    if (!boxes_.count(now)) now = boxes_.begin()->first;
    auto at = boxes_.find(now);
    int to = now;
    switch (event->key()) {
        case Qt::Key_Up:  // the box before, a call before the calls it makes
            if (at != boxes_.begin()) to = std::prev(at)->first;
            break;
        case Qt::Key_Down:
            if (std::next(at) != boxes_.end()) to = std::next(at)->first;
            break;
        case Qt::Key_Left:  // the call that made it
            if (boxes_.count(at->second.node.parentRow) && at->second.node.parentRow != now)
                to = at->second.node.parentRow;
            break;
        case Qt::Key_Right:  // the first call it makes
            if (const std::vector<int> made = children(now); !made.empty()) to = made.front();
            break;
        case Qt::Key_Home:
            to = boxes_.begin()->first;
            break;
        case Qt::Key_End:
            to = boxes_.rbegin()->first;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            setCurrent(now);
            if (at->second.node.state != CallState::NotYetCalled) clicked_(now);
            return;
        default:
            return QWidget::keyPressEvent(event);
    }
    setCurrent(to);
}

void CallTreeView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!boxes_.count(current_)) current_ = atWorkRow();
    if (current_) setCurrent(current_);
}

void CallTreeView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void CallTreeView::setCurrent(int row) {
    current_ = row;
    showBox(row);
    if (const QAccessible::Id id = accessibleItem(row); QAccessible::isActive()) {
        QAccessibleEvent event(
            id ? QAccessible::accessibleInterface(id) : CallTreeAccessible::item(this, row),
            QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void CallTreeView::showBox(int row) {
    const QRect r = placedBox(row);
    scrollToShow(r, r);
}

void CallTreeView::keepPathInView() {
    const int atWork = atWorkRow();
    if (!atWork) return;
    const QRect kept = placedBox(atWork);
    QRect path = kept;
    for (auto at = boxes_.find(boxes_.at(atWork).node.parentRow); at != boxes_.end();
         at = boxes_.find(at->second.node.parentRow)) {
        path |= placedBox(at->first);
        if (at->second.node.parentRow == at->first) break;
    }
    scrollToShow(path, kept);
}

void CallTreeView::scrollToShow(const QRect& whole, const QRect& kept) {
    // The keyboard's ring round a box is shown with it.
    const int ring = int(std::ceil(kCallTreeRingOffset + kCallTreeRingWidth));
    const QRect w = whole.adjusted(-ring, -ring, ring, ring);
    const QRect k = kept.adjusted(-ring, -ring, ring, ring);
    const QSize view = area_->viewport()->size();
    QScrollBar* across = area_->horizontalScrollBar();
    QScrollBar* down = area_->verticalScrollBar();
    across->setValue(int(std::lround(callTreeScroll(across->value(), view.width(), w.left(),
                                                    w.right() + 1, k.left(), k.right() + 1))));
    down->setValue(int(std::lround(callTreeScroll(down->value(), view.height(), w.top(),
                                                  w.bottom() + 1, k.top(), k.bottom() + 1))));
}

void CallTreeView::paintEvent(QPaintEvent* event) {
    // Only what lies in the part to be drawn again is drawn: most of a large tree is out of
    // view, and a step changes a few boxes.
    const QRect dirty = event->rect();
    const int edge = 4;  // the widest edge drawn round a box
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    for (const auto& [row, box] : boxes_) {
        const auto parent = boxes_.find(box.node.parentRow);
        if (parent == boxes_.end() || parent->first == row) continue;
        const QRect from = boxAt(drawnPlace(parent->second));
        const QRect to = boxAt(drawnPlace(box));
        const QPoint a(from.center().x(), from.bottom()), b(to.center().x(), to.top());
        if (!QRect(a, b).normalized().adjusted(-2, -2, 2, 2).intersects(dirty)) continue;
        p.setOpacity(box.arriving ? progress_ : 1.0);
        p.drawLine(a, b);
    }
    // Boxes going, under those that stay.
    p.setOpacity(1 - progress_);
    for (const Leaving& box : leaving_)
        drawInBands(p, goingBox(box).topLeft() - QPoint(edge, edge), box.picture);
    const int below = int(std::ceil(kCallTreeGapDown * box_.line));  // a folded box's "…"
    const qreal ratio = devicePixelRatioF();
    QString look;
    for (auto& [row, box] : boxes_) {
        const QRect r = boxAt(drawnPlace(box));
        if (!r.adjusted(-edge, -edge, edge, edge + below).intersects(dirty)) continue;
        if (box.picture.isNull() || box.pictureLook != look_ ||
            box.picture.devicePixelRatio() != ratio) {
            if (look.isEmpty())
                look = font().key() + QLatin1Char('@') + QString::number(ratio) + QLatin1Char(' ') +
                       QString::number(box_.width) + QLatin1Char('x') +
                       QString::number(box_.height) + QLatin1Char('\n');
            box.picture = boxPicture(box.node, look, edge, below);
            box.pictureLook = look_;
        }
        p.setOpacity(box.arriving ? progress_ : 1.0);
        drawInBands(p, r.topLeft() - QPoint(edge, edge), box.picture);
    }
    // The box the keyboard is on, ringed in the window's focus colour.
    if (const auto at = boxes_.find(current_); hasFocus() && at != boxes_.end()) {
        p.setOpacity(1.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().color(QPalette::Highlight), kCallTreeRingWidth));
        const double out = kCallTreeRingOffset + kCallTreeRingWidth / 2;
        p.drawRect(QRectF(boxAt(drawnPlace(at->second))).adjusted(-out, -out, out, out));
    }
}

// A box painted once for its look (its call, state and moves, folded or not, in the tree's font
// and box size) on a clear ground, with `edge` pixels round it for its border and, when folded,
// `below` more for its "…", and copied from then on: a step paints a few boxes, but every box in
// view is drawn again, at every frame of a movement.
const QImage& CallTreeView::boxPicture(const CallNode& n, const QString& look, int edge,
                                       int below) const {
    const QString key = look + QString::fromStdString(n.name) + QLatin1Char('\n') +
                        QString::number(int(n.state)) + QLatin1Char(n.folded ? '+' : '-') +
                        QString::number(n.moves);
    if (const QImage* kept = boxPictures_.find(key)) return *kept;
    const qreal ratio = devicePixelRatioF();
    const QSize size(int(box_.width) + 2 * edge,
                     int(box_.height) + 2 * edge + (n.folded ? below : 0));
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter on(&picture);
        on.setRenderHint(QPainter::Antialiasing);
        on.setFont(font());
        drawBox(on, n, QRect(edge, edge, int(box_.width), int(box_.height)));
    }
    return boxPictures_.keep(key, picture);
}

void CallTreeView::drawBox(QPainter& p, const CallNode& n, QRect r) const {
    QColor fill(255, 255, 255), ink(0, 0, 0), edge(0, 0, 0);
    Qt::PenStyle line = Qt::SolidLine;
    int thickness = 1;
    switch (n.state) {
        case CallState::NotYetCalled:
            fill = QColor(250, 250, 250);
            ink = edge = QColor(165, 165, 165);
            line = Qt::DashLine;
            break;
        case CallState::Open:
            fill = QColor(255, 238, 160);
            break;
        case CallState::AtWork:
            fill = CallFrameDelegate::atWorkColour();
            thickness = 3;
            break;
        case CallState::Finished:
            fill = QColor(226, 244, 226);
            ink = QColor(0, 90, 0);
            break;
    }
    p.setPen(QPen(edge, thickness, line));
    p.setBrush(fill);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    const auto [first, second] = nameLines(n.name);
    const int pitch = int(box_.line);
    QRect text = r.adjusted(0, (r.height() - 3 * pitch) / 2, 0, 0);
    text.setHeight(pitch);
    p.setPen(ink);
    for (const QString& l : {first, second, stateSign(n)}) {
        drawCentred(p, text, l);
        text.translate(0, pitch);
    }
    if (n.folded) {
        p.setPen(QColor(60, 60, 60));
        drawCentred(p,
                    QRect(r.left(), r.bottom() + 1, r.width(),
                          int(std::ceil(kCallTreeGapDown * box_.line))),
                    QStringLiteral("…"));
    }
}

void CallTreeView::drawCentred(QPainter& p, const QRect& r, const QString& text) const {
    if (text.isEmpty()) return;
    const QStaticText& laid = texts_(text, font());
    const QSizeF size = laid.size();
    p.drawStaticText(QPointF(r.center().x() + 0.5 - size.width() / 2,
                             r.top() + (r.height() - size.height()) / 2),
                     laid);
}

QAccessible::Id CallTreeView::accessibleItem(int row) const {
    const auto at = accessible_.find(row);
    return at == accessible_.end() ? 0 : at->second;
}

}  // namespace kestrom
