// The call tree's accessible interface and its items.

#include "call_tree_accessible.h"

#include <algorithm>

namespace kestrom {

namespace {

// The rows of the boxes at the top of the tree: those whose call was made by no box drawn.
std::vector<int> topRows(const CallTreeView& view) {
    std::vector<int> rows;
    // A box is at the top when its parentRow names no box drawn or names the box itself; rows come
    // in the view's own order, so a call stands before the calls it makes.
    for (int row : view.rows())
        if (!view.node(view.node(row)->parentRow) || view.node(row)->parentRow == row)
            rows.push_back(row);
    return rows;
}

int indexIn(const std::vector<int>& rows, int row) {
    const auto at = std::find(rows.begin(), rows.end(), row);
    // The place of `row` among `rows`, or -1 when it is not there.
    return at == rows.end() ? -1 : int(at - rows.begin());
}

// One box of the tree as a screen reader sees it; it keeps only the view and the row and asks the
// view for everything each time, so it follows the box's changes with nothing to keep in step.
class ItemAccessible : public QAccessibleInterface {
  public:
    ItemAccessible(CallTreeView* view, int row) : view_(view), row_(row) {}

    // After removeNode the view no longer knows the row and node() gives null, so the item turns
    // invalid.
    bool isValid() const override { return view_ && view_->node(row_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QAccessibleInterface* parent() const override {
        if (!isValid()) return nullptr;
        // The same test as topRows: a box whose parent is itself or is not drawn hangs from the
        // tree's own interface, so parent() and the tree's child() agree.
        const int parentRow = view_->node(row_)->parentRow;
        if (parentRow != row_ && view_->node(parentRow))
            return CallTreeAccessible::item(view_, parentRow);
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    int childCount() const override { return isValid() ? int(view_->children(row_).size()) : 0; }
    QAccessibleInterface* child(int index) const override {
        const std::vector<int> rows = isValid() ? view_->children(row_) : std::vector<int>();
        if (index < 0 || index >= int(rows.size())) return nullptr;
        return CallTreeAccessible::item(view_, rows[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Only this tree's items can be found among the children; any other interface gives -1.
        const auto* item = dynamic_cast<const ItemAccessible*>(child);
        return item && isValid() ? indexIn(view_->children(row_), item->row_) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const CallNode& n = *view_->node(row_);
        if (t == QAccessible::Name) return QString::fromStdString(n.name);
        if (t == QAccessible::Description) return QString::fromStdString(n.stateText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = view_->drawnBox(row_);
        return QRect(view_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const CallNode& n = *view_->node(row_);
        // For example, a folded box is expandable and collapsed but not expanded; an unfolded box
        // with calls drawn under it is expandable and expanded; a box with neither is not
        // expandable.
        const bool hasChildren = !view_->children(row_).empty();
        s.expandable = hasChildren || n.folded;
        s.expanded = hasChildren && !n.folded;
        s.collapsed = n.folded;
        s.selectable = true;
        s.selected = s.active = n.state == CallState::AtWork;
        s.disabled = n.state == CallState::NotYetCalled;  // it cannot be gone back to yet
        s.focusable = true;
        s.focused = view_->hasFocus() && view_->currentRow() == row_;
        // Tested against drawnBox, so while boxes move it is where the box is drawn now, not its
        // final place.
        s.offscreen = !view_->visibleRegion().intersects(view_->drawnBox(row_));
        return s;
    }

  private:
    // A QPointer turns null when the view is destroyed, so an item that outlives the view turns
    // invalid.
    QPointer<CallTreeView> view_;
    int row_;
};

QAccessibleInterface* treeFactory(const QString&, QObject* object) {
    // Any other object gets null from this factory.
    if (auto* view = dynamic_cast<CallTreeView*>(object)) return new CallTreeAccessible(view);
    return nullptr;
}

}  // namespace

void installCallTreeAccessibility() {
    // The static flag makes every call after the first return at once, so the factory is installed
    // only once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(treeFactory);
}

CallTreeAccessible::CallTreeAccessible(CallTreeView* view)
    : QAccessibleWidget(view, QAccessible::Tree) {}

QAccessibleInterface* CallTreeAccessible::item(CallTreeView* view, int row) {
    // The view keeps the Id of each row's registered item, so the same row always gives the same
    // interface; Qt owns it once it is registered, and the view deletes it when the box goes or
    // the view is destroyed.
    if (const QAccessible::Id id = view->accessibleItem(row))
        return QAccessible::accessibleInterface(id);
    auto* item = new ItemAccessible(view, row);
    view->keepAccessibleItem(row, QAccessible::registerAccessibleInterface(item));
    return item;
}

QAccessibleInterface* CallTreeAccessible::focusChild() const {
    CallTreeView* v = view();
    // currentRow() is 0 when the keyboard is on no box, and node(0) then names no box.
    if (!v->hasFocus() || !v->node(v->currentRow())) return nullptr;
    return item(v, v->currentRow());
}

int CallTreeAccessible::childCount() const {
    // topRows is worked out again on each call, so the count follows the boxes as they are set and
    // removed.
    return int(topRows(*view()).size());
}

QAccessibleInterface* CallTreeAccessible::child(int index) const {
    const std::vector<int> rows = topRows(*view());
    if (index < 0 || index >= int(rows.size())) return nullptr;
    return item(view(), rows[std::size_t(index)]);
}

int CallTreeAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i)
        if (this->child(i) == child) return i;
    return -1;
}

QAccessibleInterface* CallTreeAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) return c;
    return nullptr;
}

}  // namespace kestrom
