// Report list views: columns with their widths, items with their sub-item
// texts, the toolkit's selected and focused items. Clicks (Ctrl adds to a
// selection that allows several), double-clicks and the arrow keys go to the
// toolkit as the user's.

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

#include "gui/Mirror.h"
#include "gui/QtConvert.h"
#include "gui/mirrors/ItemNavigation.h"
#include "toolkit/CListCtrl.h"
#include "toolkit/UserActions.h"

namespace zel::gui {

namespace {

class ListViewMirror : public QTreeWidget, public Mirror {
public:
    // Root decoration and expanding are turned off, so the tree widget shows a flat report of
    // rows.
    ListViewMirror(CListCtrl& list, ModalWindow& owner, QWidget* parent) : QTreeWidget(parent), Mirror(list, owner) {
        setRootIsDecorated(false);
        setItemsExpandable(false);
        setUniformRowHeights(true);
        setAllColumnsShowFocus(true);
        setSelectionMode(list.isSingleSelection() ? QAbstractItemView::SingleSelection
                                                  : QAbstractItemView::MultiSelection);
        // Header clicks are turned off and the last section does not stretch, so column widths
        // come only from the toolkit.
        setHeaderHidden(list.GetStyle() & LVS_NOCOLUMNHEADER);
        header()->setSectionsClickable(false);
        header()->setStretchLastSection(false);
    }

    QWidget& widget() override { return *this; }

    void syncState() override {
        auto* list = dynamic_cast<CListCtrl*>(&mirrored());
        if (!list)
            return;
        // Columns are synced before items because syncItems reads columnCount to know how many
        // texts each row holds.
        syncColumns(*list);
        syncItems(*list);
        clearSelection();
        int focused = list->GetNextItem(-1, LVNI_FOCUSED);
        for (int i = 0; i < topLevelItemCount(); ++i)
            if (list->GetItemState(i, LVIS_SELECTED))
                topLevelItem(i)->setSelected(true);
        // The current index is set with NoUpdate, so marking the focused row does not change the
        // selection drawn just above.
        if (focused >= 0 && focused < topLevelItemCount()) {
            selectionModel()->setCurrentIndex(model()->index(focused, 0), QItemSelectionModel::NoUpdate);
            scrollToItem(topLevelItem(focused));
        }
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        setFocus(Qt::MouseFocusReason);
        if (event->button() != Qt::LeftButton)
            return;
        // A press below the last row gives -1, and unlike a double-click it is still sent to the
        // toolkit.
        int row = indexAt(event->position().toPoint()).row();
        bool add = (event->modifiers() & Qt::ControlModifier) != 0;
        CWnd& w = mirrored();
        act([&w, row, add] { return zel::user::choose(w, row, add); });
    }
    // Drag and release do nothing, so Qt never changes the selection on its own.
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
        auto* list = dynamic_cast<CListCtrl*>(&mirrored());
        int page = std::max(1, viewport()->height() / std::max(1, sizeHintForRow(0)));
        // Keys move from the focused item, not from the selection.
        int focused = list ? list->GetNextItem(-1, LVNI_FOCUSED) : -1;
        int to = list ? itemAfterKey(event->key(), focused, list->GetItemCount(), page) : -1;
        // Non-navigation keys and Ctrl or Alt combinations are ignored so they reach the dialog.
        if (to < 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            event->ignore();
            return;
        }
        CWnd& w = mirrored();
        act([&w, to] { return zel::user::choose(w, to); });
    }

private:
    void syncColumns(const CListCtrl& list) {
        const auto& columns = list.columns();
        // A list without columns still gets one Qt column, so each item's first text shows.
        int n = std::max(1, static_cast<int>(columns.size()));
        if (columnCount() != n)
            setColumnCount(n);
        QStringList labels;
        for (const auto& c : columns)
            labels << toQt(c.text);
        // When columns exist, n equals their count, so labels[i] stays in range; labels are reset
        // only if any one differs.
        if (!columns.empty() && headerItem()) {
            bool same = true;
            for (int i = 0; i < n && same; ++i)
                same = headerItem()->text(i) == labels[i];
            if (!same)
                setHeaderLabels(labels);
        }
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
            // A width of zero or less takes the whole viewport width; other widths are converted
            // from toolkit units by metrics().toolkitX.
            int width = columns[i].width > 0 ? metrics().toolkitX(columns[i].width) : viewport()->width();
            if (columnWidth(i) != width)
                setColumnWidth(i, width);
            Qt::Alignment align = columns[i].format == LVCFMT_RIGHT    ? Qt::AlignRight
                                  : columns[i].format == LVCFMT_CENTER ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft;
            headerItem()->setTextAlignment(i, align | Qt::AlignVCenter);
        }
    }

    void syncItems(const CListCtrl& list) {
        const auto& items = list.items();
        int n = columnCount();
        bool checks = (list.GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0;
        // Every cell is compared, with a missing sub-item counting as an empty text; one changed
        // cell clears and rebuilds all rows, and syncState then redraws the selection.
        bool same = topLevelItemCount() == static_cast<int>(items.size());
        for (int i = 0; same && i < topLevelItemCount(); ++i)
            for (int c = 0; same && c < n; ++c)
                same = topLevelItem(i)->text(c) == toQt(c < static_cast<int>(items[i].texts.size()) ? items[i].texts[c] : CString());
        if (!same) {
            clear();
            for (const auto& it : items) {
                auto* row = new QTreeWidgetItem(this);
                for (int c = 0; c < n && c < static_cast<int>(it.texts.size()); ++c)
                    row->setText(c, toQt(it.texts[c]));
            }
        }
        // Check boxes show only with LVS_EX_CHECKBOXES, and always in column 0.
        if (!checks)
            return;
        for (int i = 0; i < topLevelItemCount(); ++i)
            topLevelItem(i)->setCheckState(0, list.GetCheck(i) ? Qt::Checked : Qt::Unchecked);
    }
};

}  // namespace

Mirror* makeListViewMirror(CWnd& window, ModalWindow& owner, QWidget* parent) {
    if (auto* list = dynamic_cast<CListCtrl*>(&window))
        return new ListViewMirror(*list, owner, parent);
    return makeContainerMirror(window, owner, parent);
}

}  // namespace zel::gui
