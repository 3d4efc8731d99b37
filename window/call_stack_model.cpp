// The call stack's frames as list items.

#include "call_stack_model.h"

namespace kestrom {

// A flat list: only the invisible root has rows, so any valid parent has none.
int CallStackModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(frames_.size());
}

// Rows out of range give an empty value; kFrameRole hands over the address of the stored frame
// itself, not a copy.
QVariant CallStackModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const CallFrame& f = frames_[std::size_t(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return QString::fromStdString(f.name);
        case Qt::AccessibleDescriptionRole:
        case Qt::ToolTipRole:
            return QString::fromStdString(f.description);
        case kFrameRole:
            return QVariant::fromValue(static_cast<const void*>(&f));
        default:
            return {};
    }
}

// Removes or inserts only the difference, so views keep their other rows: from 5 rows to 3, rows 3
// and 4 go; an equal count signals nothing.
void CallStackModel::setCount(int count) {
    const int now = rowCount();
    if (count < now) {
        beginRemoveRows({}, count, now - 1);
        frames_.resize(std::size_t(count));
        endRemoveRows();
    } else if (count > now) {
        beginInsertRows({}, now, count - 1);
        frames_.resize(std::size_t(count));
        endInsertRows();
    }
}

// A depth past the end first grows the list: with 2 rows, depth 4 inserts rows 2 to 4.
void CallStackModel::setFrame(int depth, const CallFrame& frame) {
    if (depth >= rowCount()) setCount(depth + 1);
    frames_[std::size_t(depth)] = frame;
    const QModelIndex at = index(depth);
    emit dataChanged(at, at);
}

}  // namespace kestrom
