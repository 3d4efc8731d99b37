#pragma once
// The call stack of a decomposition as a list a QListView shows and a screen reader reads: one
// item per open call, the top call first and the call at work last. An item's text is the
// call's name and its description the step the call is in; the frame itself, for the delegate
// that paints it, is under kFrameRole.

#include <QAbstractListModel>
#include <vector>

#include "call_picture_parts.h"

namespace kestrom {

class CallStackModel : public QAbstractListModel {
  public:
    // The role under which data() gives a `const CallFrame*`.
    static constexpr int kFrameRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The stack holds `count` frames: frames past it go, new ones come empty until set.
    void setCount(int count);
    void setFrame(int depth, const CallFrame& frame);
    const CallFrame& frame(int depth) const { return frames_.at(std::size_t(depth)); }

  private:
    std::vector<CallFrame> frames_;
};

}  // namespace kestrom
