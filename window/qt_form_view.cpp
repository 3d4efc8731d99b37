/*
 * Maps the game's named control arrays onto Qt widgets and converts between the game's twips and
 * the window's pixels. Every position, size, caption and visibility call resolves its control and
 * index through widget(), which throws for controls that have no widget; the text boxes go through
 * box() instead. Array members past 1 are made at run time by load, which clones member 1's look,
 * while the plate entries are QActions in the select menu and take a separate path. The text boxes
 * are brought up to date by flushText, which msgBox also calls before its box blocks.
 */
#include "qt_form_view.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

namespace kestrom {

// Joins the name and the index in parentheses, so ControlName("stick", 2) gives "stick(2)".
QString ControlName(const char* name, int index) {
    return QString::fromLatin1(name) + QStringLiteral("(%1)").arg(index);
}

// Appends an action at the end of the select menu, so entries show in the order they are added.
// Its trigger calls plateClicked with the captured index; `controls` is captured by reference, so
// the Controls must outlive the action. at() throws for an index past 10.
void AddPlateEntry(Controls& controls, int index, const QString& caption) {
    QAction* action = controls.select->addAction(caption);
    action->setObjectName(ControlName("plate", index));
    QObject::connect(action, &QAction::triggered, controls.form,
                     [&controls, index] { controls.plateClicked(index); });
    controls.plate.at(index) = action;
}

namespace {

// A run-time member of a label array takes member 1's look and size.
void CopyLook(const QLabel& from, QLabel& to) {
    to.setText(from.text());
    to.setFont(from.font());
    to.setPalette(from.palette());
    to.setAutoFillBackground(from.autoFillBackground());
    to.setAlignment(from.alignment());
    to.resize(from.size());
    // A new member starts hidden and at its parent's origin, with only the size copied, so the
    // game must place and show it.
    to.hide();
}

// Gives the objectName stem for an array; any control not listed gets an empty stem.
const char* ArrayName(Ctl c) {
    switch (c) {
        case Ctl::stick:
            return "stick";
        case Ctl::platelbl:
            return "platelbl";
        case Ctl::Label1:
            return "Label1";
        case Ctl::plate:
            return "plate";
        default:
            return "";
    }
}

}  // namespace

// Member 1 of each array is the pattern and must already exist. stick and Label1 take indices up
// to 3, platelbl and plate up to 10, and at() throws beyond that.
void QtFormView::load(Ctl array, int index) {
    switch (array) {
        case Ctl::stick:
        case Ctl::Label1: {
            auto& members = array == Ctl::stick ? c_.stick : c_.Label1;
            auto* label = new QLabel(c_.client);
            CopyLook(*members.at(1), *label);
            members.at(index) = label;
            label->setObjectName(ControlName(ArrayName(array), index));
            break;
        }
        case Ctl::platelbl: {
            auto* first = c_.platelbl.at(1);
            auto* label = new DiscLabel(index, c_.client, first->handler());
            CopyLook(*first, *label);
            c_.platelbl.at(index) = label;
            label->setObjectName(ControlName("platelbl", index));
            break;
        }
        case Ctl::plate:
            AddPlateEntry(c_, index, c_.plate.at(1)->text());
            break;
        // Single controls, such as Label2 and the text boxes, have no members to make.
        default:
            throw std::invalid_argument("not a control array");
    }
}

// The index is ignored for single controls. Plate entries are actions, not widgets, so they leave
// the switch and throw.
QWidget* QtFormView::widget(Ctl c, int index) const {
    switch (c) {
        case Ctl::stick:
            return c_.stick.at(index);
        case Ctl::platelbl:
            return c_.platelbl.at(index);
        case Ctl::Label1:
            return c_.Label1.at(index);
        case Ctl::Label2:
            return c_.Label2;
        case Ctl::Text1:
            return c_.Text1;
        case Ctl::Text2:
            return c_.Text2;
        case Ctl::plate:
            break;
    }
    throw std::invalid_argument("not a control with a position");
}

LogBox* QtFormView::box(Ctl c) const {
    if (c == Ctl::Text1) return c_.Text1;
    if (c == Ctl::Text2) return c_.Text2;
    throw std::invalid_argument("not a text box");
}

// Reads the widget's whole-pixel place and converts it to twips, so a value set in twips reads
// back as whole pixels' worth.
float QtFormView::left(Ctl c, int i) const {
    return twips_.fromPixelsX(widget(c, i)->x());
}
float QtFormView::top(Ctl c, int i) const {
    return twips_.fromPixelsY(widget(c, i)->y());
}
float QtFormView::width(Ctl c, int i) const {
    return twips_.fromPixelsX(widget(c, i)->width());
}
float QtFormView::height(Ctl c, int i) const {
    return twips_.fromPixelsY(widget(c, i)->height());
}

void QtFormView::setLeft(Ctl c, int i, float twips) {
    QWidget* w = widget(c, i);
    w->move(twips_.toPixelsX(twips), w->y());
}

void QtFormView::setTop(Ctl c, int i, float twips) {
    QWidget* w = widget(c, i);
    w->move(w->x(), twips_.toPixelsY(twips));
}

void QtFormView::setWidth(Ctl c, int i, float twips) {
    QWidget* w = widget(c, i);
    // A negative twips size would give negative pixels, so it is clamped to 0 before the resize.
    w->resize(std::max(0, twips_.toPixelsX(twips)), w->height());
}

void QtFormView::setHeight(Ctl c, int i, float twips) {
    QWidget* w = widget(c, i);
    w->resize(w->width(), std::max(0, twips_.toPixelsY(twips)));
}

// Plate entries take the text on their action. A widget that is not a QLabel ignores the caption.
void QtFormView::setCaption(Ctl c, int i, const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    if (c == Ctl::plate) {
        c_.plate.at(i)->setText(text);
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(widget(c, i))) label->setText(text);
}

void QtFormView::setVisible(Ctl c, int i, bool visible) {
    if (c == Ctl::plate) {
        c_.plate.at(i)->setVisible(visible);
        return;
    }
    widget(c, i)->setVisible(visible);
}

void QtFormView::bringToFront(Ctl c, int i) {
    widget(c, i)->raise();
}

void QtFormView::setText(Ctl c, std::string_view text, std::size_t kept) {
    box(c)->setLog(text, kept);
}

// Uses the frame geometry, which includes the window's border, so the game sees the window's outer
// size.
float QtFormView::formWidth() const {
    return twips_.fromPixelsX(c_.form->frameGeometry().width());
}

float QtFormView::formHeight() const {
    return twips_.fromPixelsY(c_.form->frameGeometry().height());
}

// exec blocks until OK is pressed, while the event loop keeps running. The box is parented to the
// form so that it stands over it.
void QtFormView::msgBox(const std::string& body, const std::string& title) {
    flushText();  // the board and the logs as they stand behind the box
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(body), QMessageBox::Ok, c_.form);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, as the box has no icon
    box.exec();
}

// Both text boxes are dereferenced, so they must be set before any event ends.
void QtFormView::flushText() {
    c_.Text1->flush();
    c_.Text2->flush();
}

}  // namespace kestrom
