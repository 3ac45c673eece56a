// Edit controls: a line edit, or a plain text edit for multi-line fields.
// Each change the person types goes to the toolkit as typing over the whole
// field; what the field keeps (cut to its limit, cased, or refused when it
// takes digits only) comes back on the next sync.

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "gui/Mirror.h"
#include "gui/QtConvert.h"
#include "toolkit/CEdit.h"
#include "toolkit/UserActions.h"

namespace zel::gui {

namespace {

class LineEditMirror : public QLineEdit, public Mirror {
public:
    LineEditMirror(CWnd& window, ModalWindow& owner, QWidget* parent) : QLineEdit(parent), Mirror(window, owner) {
        DWORD style = window.GetStyle();
        if (style & ES_PASSWORD)
            setEchoMode(QLineEdit::Password);
        if (style & ES_CENTER)
            setAlignment(Qt::AlignCenter);
        else if (style & ES_RIGHT)
            setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFrame((style & WS_BORDER) || (window.GetExStyle() & WS_EX_CLIENTEDGE));
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            CWnd& w = mirrored();
            CString typed = fromQt(text);
            act([&w, typed] { return zel::user::setText(w, typed); });
        });
    }

    QWidget& widget() override { return *this; }

    void syncState() override {
        auto* edit = dynamic_cast<CEdit*>(&mirrored());
        setReadOnly(edit && edit->isReadOnly());
        // Qt's own largest length stands for the toolkit's "no limit".
        UINT limit = edit ? edit->GetLimitText() : 0;
        setMaxLength(limit > 0 && limit < 32767 ? static_cast<int>(limit) : 32767);
        QString shown = toQt(mirrored().windowText());
        if (shown == text())
            return;
        int caret = cursorPosition();
        setText(shown);
        setCursorPosition(std::min(caret, static_cast<int>(shown.size())));
    }
};

class TextEditMirror : public QPlainTextEdit, public Mirror {
public:
    TextEditMirror(CWnd& window, ModalWindow& owner, QWidget* parent) : QPlainTextEdit(parent), Mirror(window, owner) {
        DWORD style = window.GetStyle();
        setLineWrapMode(style & (ES_AUTOHSCROLL | WS_HSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        setVerticalScrollBarPolicy(style & WS_VSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(style & WS_HSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            if (syncing())
                return;
            CWnd& w = mirrored();
            CString typed = fromQtLines(toPlainText());
            act([&w, typed] { return zel::user::setText(w, typed); });
        });
    }

    QWidget& widget() override { return *this; }

    void keyPressEvent(QKeyEvent* event) override {
        // Without ES_WANTRETURN, Enter belongs to the dialog (its default button).
        bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !(mirrored().GetStyle() & ES_WANTRETURN) && !(event->modifiers() & Qt::ControlModifier)) {
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    void syncState() override {
        auto* edit = dynamic_cast<CEdit*>(&mirrored());
        setReadOnly(edit && edit->isReadOnly());
        QString shown = toQtLines(mirrored().windowText());
        if (shown == toPlainText())
            return;
        int caret = textCursor().position();
        setPlainText(shown);
        QTextCursor c = textCursor();
        c.setPosition(std::min(caret, static_cast<int>(shown.size())));
        setTextCursor(c);
    }
};

}  // namespace

Mirror* makeEditMirror(CWnd& window, ModalWindow& owner, QWidget* parent) {
    if (window.GetStyle() & ES_MULTILINE)
        return new TextEditMirror(window, owner, parent);
    return new LineEditMirror(window, owner, parent);
}

}  // namespace zel::gui
