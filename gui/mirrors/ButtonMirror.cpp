// Buttons: push buttons, check boxes, radio buttons and group boxes. A click
// goes to the toolkit as the user's click; the check state shown is always
// the toolkit's (radio groups are kept by the toolkit, not by Qt).

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "gui/Mirror.h"
#include "gui/QtConvert.h"
#include "toolkit/CButton.h"
#include "toolkit/UserActions.h"

namespace zel::gui {

namespace {

// A push button whose clicks go to the toolkit as the user's click; its text, default look and
// image come from the toolkit at each sync.
class PushButtonMirror : public QPushButton, public Mirror {
public:
    PushButtonMirror(CWnd& window, ModalWindow& owner, QWidget* parent) : QPushButton(parent), Mirror(window, owner) {
        // Enter is the dialog's to route; no Qt default-button handling.
        setAutoDefault(false);
        connect(this, &QAbstractButton::clicked, this, [this] {
            // The window is read before act, and only the window is captured, because the mirror
            // may be destroyed by the time the action has run.
            CWnd& w = mirrored();
            act([&w] { return zel::user::click(w); });
        });
    }
    QWidget& widget() override { return *this; }
    void syncState() override {
        auto* b = dynamic_cast<CButton*>(&mirrored());
        setText(toQt(mirrored().windowText()));
        // The default look follows the toolkit's button style, since Qt's own auto-default
        // handling is off.
        setDefault(b && (b->GetButtonStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        QImage image = b ? toImage(b->GetBitmap()) : QImage();
        // A bitmap is used before an icon; with neither, an icon left by an earlier sync is
        // cleared.
        if (image.isNull() && b)
            image = toImage(b->GetIcon());
        if (!image.isNull()) {
            setIcon(QIcon(QPixmap::fromImage(image)));
            setIconSize(image.size());
        } else if (!icon().isNull()) {
            setIcon(QIcon());
        }
    }
};

class CheckBoxMirror : public QCheckBox, public Mirror {
public:
    CheckBoxMirror(CWnd& window, ModalWindow& owner, QWidget* parent) : QCheckBox(parent), Mirror(window, owner) {
        UINT type = window.GetStyle() & BS_TYPEMASK;
        setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        // BS_LEFTTEXT puts the text to the left of the box by flipping the layout direction.
        if (window.GetStyle() & BS_LEFTTEXT)
            setLayoutDirection(Qt::RightToLeft);
        connect(this, &QAbstractButton::clicked, this, [this] {
            CWnd& w = mirrored();
            act([&w] { return zel::user::click(w); });
        });
    }
    QWidget& widget() override { return *this; }
    void syncState() override {
        setText(toQt(mirrored().windowText()));
        auto* b = dynamic_cast<CButton*>(&mirrored());
        // A window that is not a CButton shows as unchecked.
        int check = b ? b->GetCheck() : BST_UNCHECKED;
        setCheckState(check == BST_CHECKED ? Qt::Checked : check == BST_INDETERMINATE ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    // Qt must not cycle the state itself: the toolkit's click decides.
    void nextCheckState() override {}
};

class RadioMirror : public QRadioButton, public Mirror {
public:
    RadioMirror(CWnd& window, ModalWindow& owner, QWidget* parent) : QRadioButton(parent), Mirror(window, owner) {
        // Qt's own exclusivity is off, so it does not uncheck the other radios; the toolkit's
        // check decides each one at sync.
        setAutoExclusive(false);
        if (window.GetStyle() & BS_LEFTTEXT)
            setLayoutDirection(Qt::RightToLeft);
        connect(this, &QAbstractButton::clicked, this, [this] {
            CWnd& w = mirrored();
            act([&w] { return zel::user::click(w); });
        });
    }
    QWidget& widget() override { return *this; }
    void syncState() override {
        setText(toQt(mirrored().windowText()));
        auto* b = dynamic_cast<CButton*>(&mirrored());
        // Only BST_CHECKED shows as checked; any other state shows as unchecked.
        setChecked(b && b->GetCheck() == BST_CHECKED);
    }
    // Empty, so a click changes nothing in Qt itself: the new check appears only when syncState
    // reads it after the toolkit has handled the click.
    void nextCheckState() override {}
};

class GroupBoxMirror : public QGroupBox, public Mirror {
public:
    GroupBoxMirror(CWnd& window, ModalWindow& owner, QWidget* parent) : QGroupBox(parent), Mirror(window, owner) {
        // A frame drawn behind its controls, which are its siblings.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    QWidget& widget() override { return *this; }
    void syncState() override { setTitle(toQt(mirrored().windowText())); }
    // Tells the owner to place it under its sibling controls.
    bool liesBehind() const override { return true; }
};

}  // namespace

Mirror* makeButtonMirror(CWnd& window, ModalWindow& owner, QWidget* parent) {
    // Chooses by the style's button type; any type not listed here shows as a push button.
    switch (window.GetStyle() & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
        return new CheckBoxMirror(window, owner, parent);
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return new RadioMirror(window, owner, parent);
    case BS_GROUPBOX:
        return new GroupBoxMirror(window, owner, parent);
    default:
        return new PushButtonMirror(window, owner, parent);
    }
}

}  // namespace zel::gui
