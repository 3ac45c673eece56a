// Child dialogs (property pages, the object-list bar) hold the mirrors of
// their controls. A window of a class the renderer does not know shows as a
// sunken frame with its text, and holds its children too.

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/Mirror.h"
#include "gui/QtConvert.h"
#include "toolkit/CDialog.h"

namespace zel::gui {

namespace {

class ChildDialogMirror : public QWidget, public Mirror {
public:
    ChildDialogMirror(CWnd& window, ModalWindow& owner, QWidget* parent) : QWidget(parent), Mirror(window, owner) {}
    QWidget& widget() override { return *this; }
    void syncState() override {}
    bool holdsChildren() const override { return true; }
};

class UnknownWindowMirror : public QFrame, public Mirror {
public:
    UnknownWindowMirror(CWnd& window, ModalWindow& owner, QWidget* parent) : QFrame(parent), Mirror(window, owner) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(2, 2, 2, 2);
        label_ = new QLabel(this);
        label_->setAlignment(Qt::AlignCenter);
        label_->setTextFormat(Qt::PlainText);
        layout->addWidget(label_);
    }
    QWidget& widget() override { return *this; }
    void syncState() override { label_->setText(toQt(mirrored().windowText())); }
    bool holdsChildren() const override { return true; }

private:
    QLabel* label_;
};

}  // namespace

Mirror* makeContainerMirror(CWnd& window, ModalWindow& owner, QWidget* parent) {
    if (dynamic_cast<CDialog*>(&window))
        return new ChildDialogMirror(window, owner, parent);
    return new UnknownWindowMirror(window, owner, parent);
}

}  // namespace zel::gui
