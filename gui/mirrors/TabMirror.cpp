// Tab controls: the tabs above a framed pane. The tab control of a property
// sheet switches pages as the user's tab action (a page that refuses to let
// go keeps its tab); other tab controls only show their tabs.

#include <QFrame>
#include <QTabBar>

#include "gui/Mirror.h"
#include "gui/QtConvert.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/CTabCtrl.h"
#include "toolkit/UserActions.h"

namespace zel::gui {

namespace {

class TabMirror : public QWidget, public Mirror {
public:
    TabMirror(CTabCtrl& tabs, ModalWindow& owner, QWidget* parent) : QWidget(parent), Mirror(tabs, owner) {
        pane_ = new QFrame(this);
        pane_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        pane_->setAutoFillBackground(false);
        bar_ = new QTabBar(this);
        bar_->setDrawBase(false);
        bar_->setExpanding(false);
        bar_->setUsesScrollButtons(true);
        bar_->setElideMode(Qt::ElideNone);
        connect(bar_, &QTabBar::tabBarClicked, this, [this](int index) {
            if (index < 0)
                return;
            auto* sheet = dynamic_cast<CPropertySheet*>(mirrored().GetParent());
            if (!sheet || sheet->GetTabControl() != &mirrored()) {
                this->owner().sync();  // nothing a user action could do: the tab shown stays
                return;
            }
            act([sheet, index] { return zel::user::selectTab(*sheet, index); });
        });
        // Qt moves the current tab itself on a click; the toolkit's stays the truth.
        connect(bar_, &QTabBar::currentChanged, this, [this] {
            if (!syncing())
                syncState();
        });
    }

    QWidget& widget() override { return *this; }
    QWidget& focusTarget() override { return *bar_; }
    bool liesBehind() const override { return true; }

    void syncState() override {
        auto* tabs = dynamic_cast<CTabCtrl*>(&mirrored());
        if (!tabs)
            return;
        bool same = bar_->count() == tabs->GetItemCount();
        for (int i = 0; same && i < bar_->count(); ++i)
            same = bar_->tabText(i) == toQt(tabs->itemText(i));
        if (!same) {
            while (bar_->count() > 0)
                bar_->removeTab(bar_->count() - 1);
            for (int i = 0; i < tabs->GetItemCount(); ++i)
                bar_->addTab(toQt(tabs->itemText(i)));
        }
        if (bar_->currentIndex() != tabs->GetCurSel()) {
            const QSignalBlocker block(bar_);
            bar_->setCurrentIndex(tabs->GetCurSel());
        }
        layoutParts();
    }

protected:
    void resizeEvent(QResizeEvent*) override { layoutParts(); }

private:
    /// The tabs take the top; the pane the rest, overlapping the tabs' base
    /// line as a tab widget's does.
    void layoutParts() {
        // Where the toolkit puts the pages: the tab control's display area.
        RECT area{0, 0, 1000, 1000};
        if (auto* tabs = dynamic_cast<CTabCtrl*>(&mirrored()))
            tabs->AdjustRect(FALSE, &area);
        int tabHeight = std::max(bar_->sizeHint().height(), metrics().toolkitY(area.top));
        tabHeight = std::min(tabHeight, std::max(0, height() - 4));
        bar_->setGeometry(2, 0, std::max(0, width() - 4), tabHeight);
        pane_->setGeometry(0, tabHeight - 1, width(), std::max(0, height() - tabHeight + 1));
    }

    QTabBar* bar_ = nullptr;
    QFrame* pane_ = nullptr;
};

}  // namespace

Mirror* makeTabMirror(CWnd& window, ModalWindow& owner, QWidget* parent) {
    if (auto* tabs = dynamic_cast<CTabCtrl*>(&window))
        return new TabMirror(*tabs, owner, parent);
    return makeContainerMirror(window, owner, parent);
}

}  // namespace zel::gui
