// List boxes. Clicks, double-clicks and the arrow keys go to the toolkit as
// the user's; Qt never changes the selection itself, it shows the toolkit's.

#include <cstdint>

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include "gui/Mirror.h"
#include "gui/QtConvert.h"
#include "gui/mirrors/ItemNavigation.h"
#include "toolkit/CListBox.h"
#include "toolkit/UserActions.h"

namespace zel::gui {

namespace {

class ListBoxMirror : public QListWidget, public Mirror {
public:
    ListBoxMirror(CListBox& list, ModalWindow& owner, QWidget* parent) : QListWidget(parent), Mirror(list, owner) {
        setSelectionMode(list.isMultiple() ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
        setUniformItemSizes(true);
        setHorizontalScrollBarPolicy(list.GetStyle() & WS_HSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }

    QWidget& widget() override { return *this; }

    void syncState() override {
        auto* list = dynamic_cast<CListBox*>(&mirrored());
        if (!list)
            return;
        // A list still to be made is read when it comes into view (its tab
        // shown), not before; a made one is copied only when it changed.
        if (list->items().isPending() && !isVisible())
            return;
        const auto& items = list->items().items();
        if (list->items().generation() != shownGeneration_) {
            clear();
            for (const auto& it : items)
                addItem(toQt(it.text));
            shownGeneration_ = list->items().generation();
        }
        clearSelection();
        int current = list->GetCurSel();
        for (int i = 0; i < count(); ++i)
            if (list->isMultiple() ? items[i].selected : i == current)
                item(i)->setSelected(true);
        if (current >= 0 && current < count()) {
            selectionModel()->setCurrentIndex(model()->index(current, 0), QItemSelectionModel::NoUpdate);
            scrollToItem(item(current));
        }
    }

protected:
    void showEvent(QShowEvent* event) override {
        QListWidget::showEvent(event);
        // Shown in the middle of a sync that passed over it while hidden:
        // it catches up right after.
        if (!syncing())
            syncState();
        else
            QTimer::singleShot(0, this, [this] {
                if (!syncing())
                    syncState();
            });
    }

    void mousePressEvent(QMouseEvent* event) override {
        setFocus(Qt::MouseFocusReason);
        int row = indexAt(event->position().toPoint()).row();
        if (row < 0 || event->button() != Qt::LeftButton)
            return;
        CWnd& w = mirrored();
        act([&w, row] { return zel::user::choose(w, row); });
    }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        int row = indexAt(event->position().toPoint()).row();
        if (row < 0 || event->button() != Qt::LeftButton)
            return;
        CWnd& w = mirrored();
        act([&w, row] { return zel::user::doubleClick(w, row); });
    }
    void keyPressEvent(QKeyEvent* event) override {
        auto* list = dynamic_cast<CListBox*>(&mirrored());
        int page = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(0)));
        int to = list ? itemAfterKey(event->key(), list->GetCurSel(), list->GetCount(), page) : -1;
        if (to < 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            event->ignore();  // Enter, Escape and the rest belong to the dialog
            return;
        }
        CWnd& w = mirrored();
        act([&w, to] { return zel::user::choose(w, to); });
    }

private:
    std::uint64_t shownGeneration_ = 0;  // no list has generation 0
};

}  // namespace

Mirror* makeListBoxMirror(CWnd& window, ModalWindow& owner, QWidget* parent) {
    if (auto* list = dynamic_cast<CListBox*>(&window))
        return new ListBoxMirror(*list, owner, parent);
    return makeContainerMirror(window, owner, parent);
}

}  // namespace zel::gui
