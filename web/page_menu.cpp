// Building the menu bar in the page and giving the commands of its entries and keys.

#include "page_menu.h"

namespace kestrom {

namespace {

// The first of the shortcuts, as the desktop's menus show it: Ctrl rather than Control.
std::string shownKey(std::string_view keys) {
    std::string first(keys.substr(0, keys.find(' ')));
    constexpr std::string_view control = "Control";
    for (std::size_t at; (at = first.find(control)) != std::string::npos;)
        first.replace(at, control.size(), "Ctrl");
    return first;
}

}  // namespace

int PageMenu::addMenu(int parent, const std::string& caption) {
    const int menu = ++nextMenu_;
    page::addMenu(parent, menu, caption);
    return menu;
}

int PageMenu::addEntry(int menu, const std::string& caption, std::string_view keys, Command command,
                       page::EntryKind kind) {
    const int entry = int(entries_.size());
    entries_.push_back({caption, std::move(command), {}});
    page::addEntry(menu, entry, caption, shownKey(keys), keys, kind);
    return entry;
}

void PageMenu::addSeparator(int menu) {
    page::addSeparator(menu);
}

void PageMenu::addKeys(std::string_view keys, Command command) {
    const int entry = int(entries_.size());
    entries_.push_back({std::string(), std::move(command), {}});
    page::addKeys(keys, entry);
}

void PageMenu::setCaption(int entry, const std::string& caption) {
    entries_.at(entry).caption = caption;
    page::setEntryCaption(entry, caption);
}

void PageMenu::setVisible(int entry, bool visible) {
    page::setEntryVisible(entry, visible);
}

void PageMenu::setChecked(int entry, bool checked) {
    page::setEntryChecked(entry, checked);
}

void PageMenu::setEnabledWhen(int entry, std::function<bool()> enabled) {
    entries_.at(entry).enabled = std::move(enabled);
    refresh();
}

void PageMenu::refresh() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.enabled) continue;
        const bool enabled = e.enabled();
        if (enabled == e.shownEnabled) continue;
        e.shownEnabled = enabled;
        page::setEntryEnabled(int(i), enabled);
    }
}

void PageMenu::give(int command) {
    if (command < 0 || std::size_t(command) >= entries_.size()) return;
    const Entry& e = entries_[std::size_t(command)];
    if (e.enabled && !e.enabled()) return;
    // A copy: the command may add entries (a new game's disc-count entries), moving the list.
    const Command run = e.command;
    run();
}

}  // namespace kestrom
