// Combo boxes: a drop-down list, or an editable combo. Picking an item and
// typing go to the toolkit as the user's; the items, the selection and the
// edit text shown are the toolkit's.

#include <cstdint>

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
        // Pages may fill the list when it drops down, so it is asked first;
        // a list still to be made is made now, and only now.
        if (!syncing() && !owner().dialog().isEnded()) {
            mirrored().notifyParent(CBN_DROPDOWN);
            if (auto* combo = dynamic_cast<CComboBox*>(&mirrored()))
                combo->GetCount();
            owner().sync();
        }
        QComboBox::showPopup();
    }

    void syncState() override {
        auto* combo = dynamic_cast<CComboBox*>(&mirrored());
        if (!combo)
            return;
        // Runs at every keystroke: the items are copied only when the
        // toolkit's list changed, and a list still to be made is not read
        // (nor its selection, which waits for it) until the popup opens.
        const zel::ItemList& items = combo->items();
        bool pending = items.isPending();
        if (items.generation() != shownGeneration_) {
            clear();
            if (!pending) {
                QStringList texts;
                texts.reserve(static_cast<int>(items.items().size()));
                for (const auto& item : items.items())
                    texts << toQt(item.text);
                addItems(texts);
            }
            shownGeneration_ = items.generation();
        }
        // The caret is taken before a change of selection clears the field,
        // so typing goes on where it was.
        int caret = isEditable() ? lineEdit()->cursorPosition() : 0;
        int selected = pending ? -1 : combo->GetCurSel();
        if (currentIndex() != selected)
            setCurrentIndex(selected);
        if (isEditable()) {
            QString edit = toQt(combo->windowText());
            if (lineEdit()->text() != edit) {
                lineEdit()->setText(edit);
                lineEdit()->setCursorPosition(std::min(caret, static_cast<int>(edit.size())));
            }
        }
    }

private:
    std::uint64_t shownGeneration_ = 0;  // no list has generation 0
};

}  // namespace

Mirror* makeComboMirror(CWnd& window, ModalWindow& owner, QWidget* parent) {
    if (auto* combo = dynamic_cast<CComboBox*>(&window))
        return new ComboMirror(*combo, owner, parent);
    return makeContainerMirror(window, owner, parent);
}

}  // namespace zel::gui
