// Painting the call stack's frames.

#include "call_frame_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "call_picture_parts.h"
#include "call_stack_model.h"

namespace kestrom {

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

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

std::vector<Line> linesOf(const CallFrame& f, const QFont& font, int width) {
    std::vector<Line> lines{{QString::fromStdString(f.name), StepState::ToDo, true, {}}};
    if (!f.atWork) {
        const QString waiting = QString::fromStdString(f.waiting);
        const QString gap = QStringLiteral("  ");
        const int together =
            QFontMetrics(lineFont(font, lines[0])).horizontalAdvance(lines[0].text) +
            QFontMetrics(font).horizontalAdvance(gap + waiting);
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

int lineHeight(const QFont& font, const Line& line, int width) {
    return QFontMetrics(lineFont(font, line))
        .boundingRect(0, 0, width, 1 << 20, kTextFlags, line.text)
        .height();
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
};

CallFrameDelegate::CallFrameDelegate(QObject* parent, std::function<double(int)> arrival)
    : QStyledItemDelegate(parent), arrival_(std::move(arrival)) {}

CallFrameDelegate::~CallFrameDelegate() = default;

QColor CallFrameDelegate::atWorkColour() {
    return QColor(255, 200, 0);
}

const CallFrameDelegate::Layout& CallFrameDelegate::layoutOf(const QStyleOptionViewItem& option,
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
    kept->lines = linesOf(f, option.font, width);
    for (const Line& line : kept->lines) {
        kept->heights.push_back(lineHeight(option.font, line, width));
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
    const int pad = padding(option.font);
    const Layout& laid = layoutOf(option, index);
    painter->save();
    // A frame coming into the stack slides down out of the one that made it, and fades in.
    const double arrived = arrival_ ? std::clamp(arrival_(index.row()), 0.0, 1.0) : 1.0;
    painter->setOpacity(arrived);
    painter->translate(0, -(1 - arrived) * option.rect.height());
    const QRect box = option.rect.adjusted(pad, pad, -pad, 0);
    // The call at work is edged in its discs' colour, and its step under way filled with it.
    painter->setPen(QPen(f->atWork ? atWorkColour() : QColor(120, 120, 120), f->atWork ? 3 : 1));
    painter->setBrush(f->atWork ? QColor(255, 246, 214) : QColor(255, 255, 255));
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    int y = box.top() + pad / 2;
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const Line& line = laid.lines[i];
        const int h = laid.heights[i];
        const QRect at(box.left() + pad, y, laid.width, h);
        if (line.state == StepState::UnderWay)
            painter->fillRect(at.adjusted(-pad / 2, 0, pad / 2, 0), atWorkColour());
        painter->setFont(lineFont(option.font, line));
        painter->setPen(line.state == StepState::Done ? QColor(0, 110, 0) : QColor(0, 0, 0));
        painter->drawText(at, kTextFlags, line.text);
        if (!line.beside.isEmpty()) {
            const int after = QFontMetrics(painter->font()).horizontalAdvance(line.text);
            painter->setFont(option.font);
            painter->drawText(at.adjusted(after, 0, 0, 0), kTextFlags, line.beside);
        }
        y += h;
    }
    painter->restore();
}

}  // namespace kestrom
