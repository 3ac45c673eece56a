// Combo boxes: a drop-down list, or an editable combo. Picking an item and
// typing go to the toolkit as the user's; the items, the selection and the
// edit text shown are the toolkit's.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "gui/Mirror.h"
#include "gui/QtConvert.h"
#include "toolkit/CComboBox.h"
#include "toolkit/UserActions.h"

namespace zel::gui {

namespace {

class ComboMirror : public QComboBox, public Mirror {
public:
    ComboMirror(CComboBox& combo, ModalWindow& owner, QWidget* parent) : QComboBox(parent), Mirror(combo, owner) {
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(1);
        if (combo.isEditable()) {
            setEditable(true);
            // The toolkit decides what the list holds and what the field keeps.
            setInsertPolicy(QComboBox::NoInsert);
            setCompleter(nullptr);
            connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
                CWnd& w = mirrored();
                CString typed = fromQt(text);
                act([&w, typed] { return zel::user::setText(w, typed); });
            });
        }
        connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
            CWnd& w = mirrored();
            act([&w, index] { return zel::user::choose(w, index); });
        });
    }

    QWidget& widget() override { return *this; }

    QRect placeFor(const QRect& rect) const override {
        // The template's height includes the dropped list.
        QRect r = rect;
        r.setHeight(std::min(rect.height(), sizeHint().height()));
        return r;
    }

    void showPopup() override {
        // Pages may fill the list when it drops down, so it is asked first.
        if (!syncing() && !owner().dialog().isEnded()) {
            mirrored().notifyParent(CBN_DROPDOWN);
            owner().sync();
        }
        QComboBox::showPopup();
    }

    void syncState() override {
        auto* combo = dynamic_cast<CComboBox*>(&mirrored());
        if (!combo)
            return;
        QStringList texts;
        for (const auto& item : combo->items().items())
            texts << toQt(item.text);
        QStringList shown;
        for (int i = 0; i < count(); ++i)
            shown << itemText(i);
        if (texts != shown) {
            clear();
            addItems(texts);
        }
        // The caret is taken before a change of selection clears the field,
        // so typing goes on where it was.
        int caret = isEditable() ? lineEdit()->cursorPosition() : 0;
        if (currentIndex() != combo->GetCurSel())
            setCurrentIndex(combo->GetCurSel());
        if (isEditable()) {
            QString edit = toQt(combo->windowText());
            if (lineEdit()->text() != edit) {
                lineEdit()->setText(edit);
                lineEdit()->setCursorPosition(std::min(caret, static_cast<int>(edit.size())));
            }
        }
    }
};

}  // namespace

Mirror* makeComboMirror(CWnd& window, ModalWindow& owner, QWidget* parent) {
    if (auto* combo = dynamic_cast<CComboBox*>(&window))
        return new ComboMirror(*combo, owner, parent);
    return makeContainerMirror(window, owner, parent);
}

}  // namespace zel::gui
