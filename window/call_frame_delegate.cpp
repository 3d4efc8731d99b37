// Painting the call stack's frames.

#include "call_frame_delegate.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QtMath>

#include "call_picture_parts.h"
#include "call_stack_model.h"
#include "laid_out_text.h"

namespace kestrom {

namespace {

const CallFrame* frameAt(const QModelIndex& index) {
    return static_cast<const CallFrame*>(
        index.data(CallStackModel::kFrameRole).value<const void*>());
}

// The lines of a frame: its name first, bold, then its steps or the step it waits in. A frame
// that waits says so beside its name where the width allows, so that a deep stack stays short.
struct Line {
    QString text;
    StepState state;
    bool name;
    QString beside;  // drawn after the name, in the regular face
};

QFont lineFont(const QFont& base, const Line& line) {
    QFont f = base;
    f.setBold(line.name || line.state == StepState::UnderWay);
    return f;
}

std::vector<Line> linesOf(LaidOutTexts& laidOut, const CallFrame& f,
                          const QFont& font, int width) {
    std::vector<Line> lines{{QString::fromStdString(f.name), StepState::ToDo, true, {}}};
    if (!f.atWork) {
        const QString waiting = QString::fromStdString(f.waiting);
        const QString gap = QStringLiteral("  ");
        // One at a time: a text laid out may move the kept ones.
        const qreal name = laidOut(lines[0].text, lineFont(font, lines[0])).size().width();
        const qreal together = name + laidOut(gap + waiting, font).size().width();
        if (together <= width)
            lines[0].beside = gap + waiting;
        else
            lines.push_back({waiting, StepState::ToDo, false, {}});
        return lines;
    }
    for (int i = 0; i < f.stepCount; ++i) {
        const CallStep& step = f.steps[i];
        const QString sign = step.state == StepState::Done ? QStringLiteral("✓ ") : QString();
        lines.push_back({sign + QString::fromStdString(step.text), step.state, false, {}});
    }
    return lines;
}

// The room inside a frame's box: the list's width less the box's edge and padding.
int textWidth(const QStyleOptionViewItem& option, int pad) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width = view ? view->viewport()->width() : option.rect.width();
    return std::max(1, width - 4 * pad);
}

int padding(const QFont& font) {
    return std::max(2, QFontMetrics(font).height() / 5);
}

}  // namespace

// A frame's lines laid out for one font and width, each with its height.
struct CallFrameDelegate::Layout {
    CallFrame frame;
    QFont font;
    int width = -1;
    std::vector<Line> lines;
    std::vector<int> heights;
    int height = 0;  // of the lines together
    QImage picture;  // as last painted (see pictureOf), on `background`
    QColor background;
};

CallFrameDelegate::CallFrameDelegate(QObject* parent, std::function<double(int)> arrival)
    : QStyledItemDelegate(parent), arrival_(std::move(arrival)) {}

CallFrameDelegate::~CallFrameDelegate() = default;

QColor CallFrameDelegate::atWorkColour() {
    return QColor(255, 200, 0);
}

QImage CallFrameDelegate::lastPicture(int row) const {
    const auto at = std::size_t(row);
    return row >= 0 && at < layouts_.size() && layouts_[at] ? layouts_[at]->picture : QImage();
}

CallFrameDelegate::Layout& CallFrameDelegate::layoutOf(const QStyleOptionViewItem& option,
                                                       const QModelIndex& index) const {
    const CallFrame& f = *frameAt(index);
    const int width = textWidth(option, padding(option.font));
    const auto row = std::size_t(index.row());
    if (layouts_.size() <= row) layouts_.resize(row + 1);
    std::unique_ptr<Layout>& kept = layouts_[row];
    if (kept && kept->width == width && kept->frame == f && kept->font == option.font) return *kept;
    kept = std::make_unique<Layout>();
    kept->frame = f;
    kept->font = option.font;
    kept->width = width;
    kept->lines = linesOf(texts_, f, option.font, width);
    for (const Line& line : kept->lines) {
        const QStaticText& text = texts_(line.text, lineFont(option.font, line), width);
        kept->heights.push_back(qCeil(text.size().height()));
        kept->height += kept->heights.back();
    }
    return *kept;
}

QSize CallFrameDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    if (!frameAt(index)) return {};
    const int pad = padding(option.font);
    const Layout& laid = layoutOf(option, index);
    // the gap above the box, and the box's padding
    return {laid.width + 4 * pad, 3 * pad + laid.height};
}

void CallFrameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const CallFrame* f = frameAt(index);
    if (!f) return;
    const QImage& picture =
        pictureOf(option, *f, layoutOf(option, index), painter->device()->devicePixelRatio());
    painter->save();
    // A frame coming into the stack slides down into its place from under the one that made it,
    // and fades in; it is never drawn over the frame above. A frame in its place is copied
    // unclipped, the fast way.
    const double arrived = arrival_ ? std::clamp(arrival_(index.row()), 0.0, 1.0) : 1.0;
    if (arrived < 1) painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->setOpacity(arrived);
    painter->translate(0, -(1 - arrived) * option.rect.height());
    drawInBands(*painter, option.rect.topLeft(), picture);
    painter->restore();
}

// A frame painted once on the list's background and copied from then on. The same frames come
// back again and again in a decomposition (a one-disc call at work, a call waiting in its first
// step), so they are kept by what they show, not by their row, up to a few megabytes; a row keeps
// the one it showed last while its frame stays the same.
const QImage& CallFrameDelegate::pictureOf(const QStyleOptionViewItem& option, const CallFrame& f,
                                           Layout& laid, qreal ratio) const {
    const QSize pixels = option.rect.size() * ratio;
    const QColor background = option.palette.color(QPalette::Base);
    if (laid.picture.size() == pixels && laid.picture.devicePixelRatio() == ratio &&
        laid.background == background)
        return laid.picture;
    laid.background = background;
    QString key = QString::number(pixels.width()) + QLatin1Char('x') +
                  QString::number(pixels.height()) + QLatin1Char('@') + QString::number(ratio) +
                  background.name() + option.font.key() + QString::fromStdString(f.name) +
                  QLatin1Char(f.atWork ? '*' : '\n') + QString::fromStdString(f.waiting);
    for (int i = 0; f.atWork && i < f.stepCount; ++i)
        key += QLatin1Char('\n') + QString::number(int(f.steps[i].state)) +
               QString::fromStdString(f.steps[i].text);
    if (const QImage* kept = pictures_.find(key)) return laid.picture = *kept;
    QImage picture(pixels, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);
    {
        QPainter on(&picture);
        drawFrame(&on, QRect(QPoint(0, 0), option.rect.size()), option.font, f, laid);
    }
    return laid.picture = pictures_.keep(key, picture);
}

void CallFrameDelegate::drawFrame(QPainter* painter, const QRect& rect, const QFont& font,
                                  const CallFrame& frame, const Layout& laid) const {
    const int pad = padding(font);
    const QRect box = rect.adjusted(pad, pad, -pad, 0);
    // The call at work is edged in its discs' colour, and its step under way filled with it.
    painter->setPen(QPen(frame.atWork ? atWorkColour() : QColor(120, 120, 120), frame.atWork ? 3 : 1));
    painter->setBrush(frame.atWork ? QColor(255, 246, 214) : QColor(255, 255, 255));
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    int y = box.top() + pad / 2;
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const Line& line = laid.lines[i];
        const int h = laid.heights[i];
        const QRect at(box.left() + pad, y, laid.width, h);
        if (line.state == StepState::UnderWay)
            painter->fillRect(at.adjusted(-pad / 2, 0, pad / 2, 0), atWorkColour());
        const QFont face = lineFont(font, line);
        painter->setFont(face);
        painter->setPen(line.state == StepState::Done ? QColor(0, 110, 0) : QColor(0, 0, 0));
        painter->drawStaticText(at.topLeft(), texts_(line.text, face, laid.width));
        if (!line.beside.isEmpty()) {
            const qreal after = texts_(line.text, face).size().width();
            painter->setFont(font);
            painter->drawStaticText(QPointF(at.left() + after, at.top()),
                                    texts_(line.beside, font));
        }
        y += h;
    }
}

}  // namespace kestrom
