#pragma once
// The game's view of the real window: controls by name and index, in twips.

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <array>
#include <functional>

#include "disc_label.h"
#include "form_view.h"
#include "log_box.h"
#include "twips.h"

namespace kestrom {

// The window's controls, as the game names them. Index 0 of each array is unused.
struct Controls {
    QMainWindow* form = nullptr;
    QWidget* client = nullptr;  // the client area below the menu bar
    std::array<QLabel*, 4> stick{};
    std::array<DiscLabel*, 11> platelbl{};
    std::array<QLabel*, 4> Label1{};
    std::array<QAction*, 11> plate{};
    QMenu* select = nullptr;  // the menu that lists the plate entries
    QLabel* Label2 = nullptr;
    LogBox* Text1 = nullptr;
    LogBox* Text2 = nullptr;
    std::function<void(int)> plateClicked;  // what a plate entry runs, given its index
};

class QtFormView : public FormView {
  public:
    QtFormView(Controls& controls, Twips twips) : c_(controls), twips_(twips) {}

    void load(Ctl array, int index) override;
    float left(Ctl c, int index) const override;
    float top(Ctl c, int index) const override;
    float width(Ctl c, int index) const override;
    float height(Ctl c, int index) const override;
    void setLeft(Ctl c, int index, float twips) override;
    void setTop(Ctl c, int index, float twips) override;
    void setWidth(Ctl c, int index, float twips) override;
    void setHeight(Ctl c, int index, float twips) override;
    void setCaption(Ctl c, int index, const std::string& caption) override;
    void setVisible(Ctl c, int index, bool visible) override;
    void bringToFront(Ctl c, int index) override;
    void setText(Ctl box, std::string_view text, std::size_t kept) override;
    float formWidth() const override;
    float formHeight() const override;
    void msgBox(const std::string& body, const std::string& title) override;

    // Brings both text boxes up to date; the window calls it at the end of every event.
    void flushText();

    const Twips& twips() const { return twips_; }

  private:
    QWidget* widget(Ctl c, int index) const;
    LogBox* box(Ctl c) const;

    Controls& c_;
    Twips twips_;
};

// The name a control carries as its objectName: `stick(2)`, `Text1`.
QString ControlName(const char* name, int index);

// Adds entry `index` of the disc-count menu, which starts a game with that many discs.
void AddPlateEntry(Controls& controls, int index, const QString& caption);

}  // namespace kestrom
