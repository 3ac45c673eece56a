// Spin buttons: two arrow buttons whose clicks go to the toolkit as the
// user's (+1 up or right, -1 down or left). The number shows in the buddy.

#include <QBoxLayout>
#include <QToolButton>
#include <QWidget>

#include "gui/Mirror.h"
#include "toolkit/UserActions.h"

namespace zel::gui {

namespace {

class SpinMirror : public QWidget, public Mirror {
public:
    SpinMirror(CWnd& window, ModalWindow& owner, QWidget* parent) : QWidget(parent), Mirror(window, owner) {
        bool horizontal = (window.GetStyle() & UDS_HORZ) != 0;
        auto* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // Up (or right) first in reading order for a vertical spin; left first for a horizontal one.
        QToolButton* first = arrow(horizontal ? Qt::LeftArrow : Qt::UpArrow, horizontal ? -1 : +1);
        QToolButton* second = arrow(horizontal ? Qt::RightArrow : Qt::DownArrow, horizontal ? +1 : -1);
        layout->addWidget(first);
        layout->addWidget(second);
        setFocusPolicy(Qt::NoFocus);
    }

    QWidget& widget() override { return *this; }
    void syncState() override {}

private:
    QToolButton* arrow(Qt::ArrowType type, int delta) {
        auto* b = new QToolButton(this);
        b->setArrowType(type);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setMinimumSize(1, 1);
        connect(b, &QToolButton::clicked, this, [this, delta] {
            CWnd& w = mirrored();
            act([&w, delta] { return zel::user::spin(w, delta); });
        });
        return b;
    }
};

}  // namespace

Mirror* makeSpinMirror(CWnd& window, ModalWindow& owner, QWidget* parent) { return new SpinMirror(window, owner, parent); }

}  // namespace zel::gui
