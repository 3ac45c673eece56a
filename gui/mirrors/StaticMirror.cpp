// Static controls: labels, pictures (a resource bitmap or an icon), frames
// and separator lines. A label's mnemonic moves the focus to the control
// after it, as the classic dialog manager does; a static that notifies
// sends the user's click.

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

#include "gui/Mirror.h"
#include "gui/QtConvert.h"
#include "gui/LabelMirror.h"
#include "toolkit/ClickPoint.h"
#include "toolkit/CStatic.h"
#include "toolkit/UserActions.h"

namespace zel::gui {

namespace {

/// The text without its mnemonic marks ("名前(&N)" shows "名前(N)"; "&&" is "&").
QString withoutMnemonics(const QString& text) {
    // Each '&' is skipped and the character after it is kept; for "a&&b" the first '&' skips to
    // the second, which is kept, giving "a&b", and a lone '&' at the end is dropped.
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == u'&')
            continue;
        out += text[i];
    }
    return out;
}

class StaticMirror : public QLabel, public Mirror, public LabelMirror {
public:
    StaticMirror(CStatic& control, ModalWindow& owner, QWidget* parent) : QLabel(parent), Mirror(control, owner) {
        DWORD style = control.GetStyle();
        // The type is compared by equality, so each control is exactly one type.
        type_ = style & SS_TYPEMASK;
        setTextFormat(Qt::PlainText);
        setFocusPolicy(Qt::NoFocus);
        // Text types align by their type; SS_CENTERIMAGE centers vertically, otherwise text sits
        // at the top.
        Qt::Alignment h = type_ == SS_CENTER ? Qt::AlignHCenter : type_ == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
        Qt::Alignment v = style & SS_CENTERIMAGE ? Qt::AlignVCenter : Qt::AlignTop;
        setAlignment(h | v);
        // Only the three text types wrap.
        setWordWrap(type_ == SS_LEFT || type_ == SS_CENTER || type_ == SS_RIGHT);
        switch (type_) {
        case SS_ETCHEDHORZ: setFrameStyle(QFrame::HLine | QFrame::Sunken); break;
        case SS_ETCHEDVERT: setFrameStyle(QFrame::VLine | QFrame::Sunken); break;
        case SS_ETCHEDFRAME: setFrameStyle(QFrame::Box | QFrame::Sunken); break;
        case SS_BLACKFRAME: setFrameStyle(QFrame::Box | QFrame::Plain); break;
        // Any other type gets a sunken panel only with SS_SUNKEN.
        default:
            if (style & SS_SUNKEN)
                setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        // Pictures replace the alignment set above: centered with SS_CENTERIMAGE, else top-left.
        if (type_ == SS_BITMAP || type_ == SS_ICON)
            setAlignment(style & SS_CENTERIMAGE ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    }

    QWidget& widget() override { return *this; }
    bool liesBehind() const override { return isFrame(); }
    // Frames, lines and pictures never take a mnemonic; text labels do, and the buddy set below
    // moves focus to the target when it is pressed.
    bool takesMnemonic() const override { return !isFrame() && type_ != SS_BITMAP && type_ != SS_ICON; }
    void setMnemonicTarget(QWidget* target) override { setBuddy(target); }

    void syncState() override {
        auto* control = dynamic_cast<CStatic*>(&mirrored());
        if (!control)
            return;
        if (type_ == SS_BITMAP) {
            showImage(toImage(control->GetBitmap()));
            return;
        }
        if (type_ == SS_ICON) {
            QImage icon = toImage(control->GetIcon());
            // An icon handle that does not convert still shows something: the style's standard
            // file icon at 32 by 32.
            if (icon.isNull() && control->GetIcon())
                icon = style()->standardIcon(QStyle::SP_FileIcon).pixmap(32, 32).toImage();
            showImage(icon);
            return;
        }
        if (isFrame())
            return;
        QString text = toQt(control->windowText());
        // With SS_NOPREFIX each '&' is doubled, so a buddied label shows it literally and
        // withoutMnemonics turns "&&" back into "&".
        if (mirrored().GetStyle() & SS_NOPREFIX)
            text.replace(u'&', QStringLiteral("&&"));
        // Only a label with a buddy shows its mnemonic; the others must not show the marks.
        if (!buddy())
            text = withoutMnemonics(text);
        // Setting the text only on change avoids a relayout on every sync.
        if (text != this->text())
            setText(text);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Without SS_NOTIFY, or for any button but the left, the press goes to QLabel as usual.
        if (!(mirrored().GetStyle() & SS_NOTIFY) || event->button() != Qt::LeftButton) {
            QLabel::mousePressEvent(event);
            return;
        }
        // The point goes with the click: a picture such as the frame
        // diagram tells its parts apart by it.
        CWnd& w = mirrored();
        CRect area;
        w.GetClientRect(&area);
        // Widget coordinates are scaled to the toolkit client area: with the widget 200 wide and
        // the area 100 wide, a press at x 150 gives 75, then clamped to 0 through width minus 1.
        int x = width() > 0 ? static_cast<int>(event->position().x() * area.Width() / width()) : 0;
        int y = height() > 0 ? static_cast<int>(event->position().y() * area.Height() / height()) : 0;
        x = std::clamp(x, 0, std::max(0, static_cast<int>(area.Width()) - 1));
        y = std::clamp(y, 0, std::max(0, static_cast<int>(area.Height()) - 1));
        // An empty client area has no point to give, so a plain click is sent.
        if (area.Width() <= 0 || area.Height() <= 0)
            act([&w] { return zel::user::click(w); });
        else
            act([&w, x, y] { return zel::user::clickAt(w, x, y); });
    }

private:
    bool isFrame() const {
        return type_ == SS_ETCHEDHORZ || type_ == SS_ETCHEDVERT || type_ == SS_ETCHEDFRAME || type_ == SS_BLACKFRAME;
    }
    void showImage(const QImage& image) {
        // A null image clears the label only when a picture is shown.
        if (image.isNull()) {
            if (!pixmap().isNull())
                clear();
            return;
        }
        // shown_ keeps the last image so an unchanged picture is not converted again on every
        // sync.
        if (image != shown_) {
            shown_ = image;
            setPixmap(QPixmap::fromImage(image));
        }
    }

    DWORD type_ = SS_LEFT;
    QImage shown_;
};

}  // namespace

Mirror* makeStaticMirror(CWnd& window, ModalWindow& owner, QWidget* parent) {
    if (auto* control = dynamic_cast<CStatic*>(&window))
        return new StaticMirror(*control, owner, parent);
    return makeContainerMirror(window, owner, parent);
}

}  // namespace zel::gui
