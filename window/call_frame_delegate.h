#pragma once
// Paints a frame of the call stack as a teacher draws one on the board: a box with the call's
// name, then for the call at work its steps (made ✓, under way highlighted, still to come plain)
// on the colour of the marks on its discs, and for any other call the one line saying which step
// it waits in. Long lines wrap to the list's width, so that large text stays in view.

#include <QFont>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>
#include <vector>

#include "kept_pictures.h"
#include "laid_out_text.h"

namespace kestrom {

struct CallFrame;

class CallFrameDelegate : public QStyledItemDelegate {
  public:
    // `arrival` gives how far frame `row` has come into the list, 1 once it stands in its place.
    CallFrameDelegate(QObject* parent, std::function<double(int row)> arrival);
    ~CallFrameDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The colour of the call at work, as its discs' marks wear it.
    static QColor atWorkColour();

    // Row `row`'s frame as it was painted last; null if it has not been.
    QImage lastPicture(int row) const;

  private:
    struct Layout;
    // Each row's lines as last laid out, kept while its frame, font and width stay the same: a
    // step changes one or two frames, and the list asks every row's size again.
    Layout& layoutOf(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    const QImage& pictureOf(const QStyleOptionViewItem& option, const CallFrame& frame,
                            Layout& laid, qreal ratio) const;
    // Draws `frame` laid out as `laid` in `rect`.
    void drawFrame(QPainter* painter, const QRect& rect, const QFont& font,
                   const CallFrame& frame, const Layout& laid) const;

    std::function<double(int)> arrival_;
    mutable std::vector<std::unique_ptr<Layout>> layouts_;
    mutable LaidOutTexts texts_;
    mutable KeptPictures pictures_;  // see pictureOf in the .cpp
};

}  // namespace kestrom
