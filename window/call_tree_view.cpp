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
#include "call_tree_accessible.h"
#include "laid_out_text.h"

namespace kestrom {

namespace {

// The least the tree's text shrinks to, against the text size, before the tree scrolls instead.
constexpr double kLeastScale = 0.75;
// A box takes this share of a box width across, leaving a gap to its neighbour.
constexpr double kBoxShare = 0.88;

// The widest second line a name can have: "(10,1,2,3)" for ten discs.
const QString kWidestCall = QStringLiteral("(10,1,2,3)");

// A call's name in two lines, "tolvar" over "(1,1,2,3)", where it has an opening bracket.
std::pair<QString, QString> nameLines(const std::string& name) {
    const QString text = QString::fromStdString(name);
    const qsizetype bracket = text.indexOf(u'(');
    if (bracket <= 0) return {text, QString()};
    return {text.left(bracket), text.mid(bracket)};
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
    // Every call's name begins alike ("tolvar"): only a beginning not seen yet can widen the boxes.
    if (const QString first = nameLines(node.name).first; !firstLines_.contains(first)) {
        firstLines_.insert(first);
        fit();
    }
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
    if (boxes_.empty()) firstLines_.clear();  // a new tree, perhaps in another language
    if (id != accessible_.end()) {
        QAccessible::deleteAccessibleInterface(id->second);
        accessible_.erase(id);
    }
    update();
}

void CallTreeView::setExtent(float width, int levels) {
    width_ = width;
    levels_ = levels;
    fit();
}

void CallTreeView::setBaseFont(const QFont& font) {
    baseFont_ = font;
    fit();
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
        if (const int atWork = atWorkRow()) showBox(atWork);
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
    const double margin = boxHeight_ / 6.0;
    const double centre = margin + place.x() * unit_;
    const double top = margin + place.y() * levelHeight_;
    return QRect(int(std::lround(centre - boxWidth_ / 2.0)), int(std::lround(top)), boxWidth_,
                 boxHeight_);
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

void CallTreeView::fit() {
    auto boxSizes = [this](const QFont& f, int& width, int& height) {
        const QFontMetrics m(f);
        // The widths of the names, measured once in each font: most steps bring no new name.
        const QString font = f.key() + QLatin1Char('\n');
        auto advance = [&](const QString& text) {
            return keptFor(advances_, font + text, 4000, [&] { return m.horizontalAdvance(text); });
        };
        int text = advance(kWidestCall);
        for (const QString& first : firstLines_) text = std::max(text, advance(first));
        const int pad = std::max(2, m.height() / 4);
        width = text + 2 * pad;
        height = 3 * m.lineSpacing() + 2 * pad;
    };
    int width = 0, height = 0;
    boxSizes(baseFont_, width, height);
    const double natural = (width_ + 0.3) * width / kBoxShare;
    const double room = area_->viewport()->width();
    const double scale = std::clamp(room / std::max(1.0, natural), kLeastScale, 1.0);
    QFont f = baseFont_;
    f.setPointSizeF(baseFont_.pointSizeF() * scale);
    const int wasWidth = boxWidth_, wasHeight = boxHeight_;
    boxSizes(f, boxWidth_, boxHeight_);
    if (f != font() || boxWidth_ != wasWidth || boxHeight_ != wasHeight) ++look_;
    setFont(f);
    unit_ = boxWidth_ / kBoxShare;
    levelHeight_ = boxHeight_ + QFontMetrics(f).lineSpacing() * 1.3;
    const int drawnWidth = int(std::ceil((width_ + 0.3) * unit_));
    const int drawnHeight = int(std::ceil(levels_ * levelHeight_ + boxHeight_ / 3.0));
    resize(std::max(drawnWidth, area_->viewport()->width()),
           std::max(drawnHeight, area_->viewport()->height()));
    setProgress(progress_);
}

bool CallTreeView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_->viewport() && event->type() == QEvent::Resize) fit();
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
        QAccessibleEvent event(id ? QAccessible::accessibleInterface(id)
                                  : CallTreeAccessible::item(this, row),
                               QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void CallTreeView::showBox(int row) {
    const QRect r = placedBox(row);
    area_->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 4, r.height() / 2 + 4);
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
    const int below = QFontMetrics(font()).lineSpacing();  // a folded box's "…"
    const qreal ratio = devicePixelRatioF();
    QString look;
    for (auto& [row, box] : boxes_) {
        const QRect r = boxAt(drawnPlace(box));
        if (!r.adjusted(-edge, -edge, edge, edge + below).intersects(dirty)) continue;
        if (box.picture.isNull() || box.pictureLook != look_ ||
            box.picture.devicePixelRatio() != ratio) {
            if (look.isEmpty())
                look = font().key() + QLatin1Char('@') + QString::number(ratio) +
                       QLatin1Char(' ') + QString::number(boxWidth_) + QLatin1Char('x') +
                       QString::number(boxHeight_) + QLatin1Char('\n');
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
        p.setPen(QPen(palette().color(QPalette::Highlight), 3));
        const int out = std::max(3, boxHeight_ / 12);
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
    const QSize size(boxWidth_ + 2 * edge, boxHeight_ + 2 * edge + (n.folded ? below : 0));
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter on(&picture);
        on.setRenderHint(QPainter::Antialiasing);
        on.setFont(font());
        drawBox(on, n, QRect(edge, edge, boxWidth_, boxHeight_));
    }
    return boxPictures_.keep(key, picture);
}

void CallTreeView::drawBox(QPainter& p, const CallNode& n, QRect r) const {
    const QFontMetrics m(font());
    QColor fill(255, 255, 255), ink(0, 0, 0), edge(0, 0, 0);
    QString sign;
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
            sign = QStringLiteral("…");
            break;
        case CallState::AtWork:
            fill = CallFrameDelegate::atWorkColour();
            thickness = 3;
            sign = QStringLiteral("▶");
            break;
        case CallState::Finished:
            fill = QColor(226, 244, 226);
            ink = QColor(0, 90, 0);
            sign = QStringLiteral("✓%1").arg(n.moves);
            break;
    }
    p.setPen(QPen(edge, thickness, line));
    p.setBrush(fill);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    const auto [first, second] = nameLines(n.name);
    const int pad = (r.height() - 3 * m.lineSpacing()) / 2;
    QRect text = r.adjusted(0, pad, 0, 0);
    text.setHeight(m.lineSpacing());
    p.setPen(ink);
    for (const QString& l : {first, second, sign}) {
        drawCentred(p, text, l);
        text.translate(0, m.lineSpacing());
    }
    if (n.folded) {
        p.setPen(QColor(60, 60, 60));
        drawCentred(p, QRect(r.left(), r.bottom() + 1, r.width(), m.lineSpacing()),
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
