#pragma once
// The page's menu bar and its keys: menus, entries with the shortcuts shown beside them,
// separators, and keys of the whole page with no entry. Every entry and key gives a command;
// the page reports a click or a key by the command's number.

#include <functional>
#include <string>
#include <vector>

#include "page_calls.h"

namespace kestrom {

class PageMenu {
  public:
    using Command = std::function<void()>;
    static constexpr int kMenuBar = 0;

    // A menu on the bar (parent kMenuBar) or a submenu of menu `parent`; returns its number.
    int addMenu(int parent, const std::string& caption);

    // An entry at the end of `menu` that gives `command`; returns its number. `keys` are its
    // shortcuts as a screen reader names them ("F4", "Shift+F5", "Control+Y Control+Shift+Z"),
    // the first of them shown beside the entry as the desktop shows it ("Ctrl+Y").
    int addEntry(int menu, const std::string& caption, std::string_view keys, Command command,
                 page::EntryKind kind = page::EntryKind::Command);
    void addSeparator(int menu);

    // Keys of the whole page that give `command` and have no entry.
    void addKeys(std::string_view keys, Command command);

    const std::string& caption(int entry) const { return entries_.at(entry).caption; }
    void setCaption(int entry, const std::string& caption);
    void setVisible(int entry, bool visible);
    void setChecked(int entry, bool checked);

    // An entry greyed out, its keys doing nothing, whenever `enabled` says so; refresh() brings
    // every such entry up to date.
    void setEnabledWhen(int entry, std::function<bool()> enabled);
    void refresh();

    // The page reports a click on an entry or a key: gives its command, unless it is greyed.
    void give(int command);

  private:
    struct Entry {
        std::string caption;
        Command command;
        std::function<bool()> enabled;  // empty: always enabled
        bool shownEnabled = true;
    };
    int nextMenu_ = kMenuBar;
    std::vector<Entry> entries_;
};

}  // namespace kestrom
