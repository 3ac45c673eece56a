/*
 * Builds the whole window once in the constructor: an optional icon, wrapped text and a row of
 * buttons taken from box.buttons(). Each button, Enter and the cancel action answer the box
 * through act with a result number. Afterwards sync only refreshes the title, and widgetFor maps
 * the text id and the button ids to the widgets built here.
 */
#include "gui/MessageBoxWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cstring>

#include "gui/QtConvert.h"
#include "toolkit/MessageBox.h"
#include "toolkit/UserActions.h"

namespace zel::gui {

namespace {

QStyle::StandardPixmap iconFor(const char* name) {
    // An icon name other than these three gets the information icon.
    if (std::strcmp(name, "error") == 0)
        return QStyle::SP_MessageBoxCritical;
    if (std::strcmp(name, "warning") == 0)
        return QStyle::SP_MessageBoxWarning;
    if (std::strcmp(name, "question") == 0)
        return QStyle::SP_MessageBoxQuestion;
    return QStyle::SP_MessageBoxInformation;
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(CMessageBox& box, QWidget* parent) : ModalWindow(box, parent), box_(box) {
    auto* outer = new QVBoxLayout(this);
    // The window's size then follows its contents' size hint and cannot be changed by the user.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* body = new QHBoxLayout;
    body->setSpacing(metrics().baseX() * 2);
    // An empty icon name leaves out the icon label altogether.
    if (*box.iconName()) {
        auto* icon = new QLabel(this);
        int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(iconFor(box.iconName())).pixmap(side, side));
        icon->setAlignment(Qt::AlignTop);
        body->addWidget(icon, 0, Qt::AlignTop);
    }
    auto* text = new QLabel(toQt(box.text()), this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Wide enough for a sentence, not a whole paragraph on one line.
    text->setMinimumWidth(metrics().baseX() * 40);
    text->setMaximumWidth(metrics().baseX() * 90);
    text_ = text;
    body->addWidget(text, 1);
    outer->addLayout(body);
    outer->addSpacing(metrics().baseY() / 2);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (int result : box.buttons()) {
        CWnd* b = box.GetDlgItem(result);
        // When the box has no control for a result, the button shows the number itself.
        auto* button = new QPushButton(b ? toQt(b->windowText()) : QString::number(result), this);
        // Only the box's default button is marked as default, and moving focus does not move that
        // mark.
        button->setAutoDefault(false);
        button->setDefault(result == box.defaultButton());
        button->setMinimumWidth(metrics().baseX() * 12);
        connect(button, &QPushButton::clicked, this, [this, result] {
            act([this, result] { return zel::user::answer(box_, result); });
        });
        // buttons_ maps each result to its button; a repeated result replaces the earlier entry,
        // but both buttons stay in the row.
        buttons_[result] = button;
        row->addWidget(button);
    }
    outer->addLayout(row);
    // The default button takes the initial focus only when one of the buttons has that result.
    if (QPushButton* first = buttons_.count(box.defaultButton()) ? buttons_[box.defaultButton()] : nullptr)
        first->setFocus(Qt::OtherFocusReason);
}

void MessageBoxWindow::sync() { setWindowTitle(toQt(box_.windowText())); }

QWidget* MessageBoxWindow::widgetFor(const CWnd& window) const {
    // The text id is checked first, so it is never looked up among the buttons.
    if (window.GetDlgCtrlID() == CMessageBox::kTextId)
        return text_;
    auto it = buttons_.find(window.GetDlgCtrlID());
    return it == buttons_.end() ? nullptr : it->second;
}

std::string MessageBoxWindow::cancelAction() { return zel::user::answer(box_, box_.cancelResult()); }

std::string MessageBoxWindow::enterAction() {
    // Enter presses the button with the focus, else the default one.
    for (const auto& [result, button] : buttons_)
        if (button->hasFocus())
            return zel::user::answer(box_, result);
    return zel::user::answer(box_, box_.defaultButton());
}

}  // namespace zel::gui
