#pragma once
// The call tree as a screen reader reads it: the drawn tree is a tree whose items are its boxes,
// nested as the calls were made. An item's name is the call's name, its description the call's
// state ("已完成（7步）"); a folded box is a collapsed item, one with calls drawn below it an
// expanded one, and the call at work is the selected, active item.

#include <QAccessibleWidget>
#include <QPointer>

#include "call_tree_view.h"

namespace kestrom {

// Lets Qt's accessibility find the tree's interface; call before the first tree is made.
void installCallTreeAccessibility();

class CallTreeAccessible : public QAccessibleWidget {
  public:
    explicit CallTreeAccessible(CallTreeView* view);

    // The item the keyboard is on while the tree has the focus.
    QAccessibleInterface* focusChild() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The item of box `row`, made on first asking.
    static QAccessibleInterface* item(CallTreeView* view, int row);

  private:
    CallTreeView* view() const { return static_cast<CallTreeView*>(widget()); }
};

}  // namespace kestrom
