// The attribute dialog of a selection line, run by the framework over a real
// page and driven through Qt: the rows in the object-list bar, typing into
// a field, switching rows and back, OK writing the row on show.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "framework/CZelObjPropDlg.h"
#include "framework/eBook.h"
#include "framework/eLineBook.h"
#include "gui/ModalWindow.h"
#include "gui/QtDriver.h"
#include "resources/ids/framework-pages.h"
#include "resources/ids/text.h"
#include "tests/support/FrameworkFixture.h"
#include "tests/gui/GuiTestSupport.h"
#include "toolkit/MessageBox.h"

using namespace guitest;
using zel::gui::ModalWindow;
using zel::gui::QtDriver;
using zeltest::HostPage;

namespace {

const char* kPage =
    "<html><body><div id=box><p id=para>見出しの下に<span id=word class=強調>ことば</span>があります。</p></div>"
    "</body></html>";

QComboBox* rowBar(ModalWindow& w, CZelObjPropDlg& sheet) {
    CWnd* combo = sheet.objectBar().combo();
    return combo ? dynamic_cast<QComboBox*>(w.widgetFor(*combo)) : nullptr;
}

QPlainTextEdit* source(ModalWindow& w) { return dynamic_cast<QPlainTextEdit*>(w.widgetForId(IDC_UNKNOWN_SOURCE)); }

void retype(QPlainTextEdit* field, const QString& text) {
    ASSERT_TRUE(field);
    field->setFocus();
    pressKey(field, Qt::Key_A, Qt::ControlModifier);
    typeText(field, text);
}

QComboBox* classBox(ModalWindow& w) { return dynamic_cast<QComboBox*>(w.widgetForId(IDC_SPAN_CLASS)); }

QString shownClass(ModalWindow& w) {
    QComboBox* box = classBox(w);
    return box ? box->currentText() : QString("(no class field)");
}

void retype(QComboBox* box, const QString& text) {
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->lineEdit());
    box->lineEdit()->setFocus();
    pressKey(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    typeText(box->lineEdit(), text);
}

}  // namespace

TEST(QtLineBook, RowsSwitchTypingIsKeptAndOkWritesTheRowOnShow) {
    HostPage page(kPage);
    eAttr::Ai::eBodyLineBook book(&page.adapter, HostPage::rangeOf(page.byId(L"word")), nullptr);
    QtDriver driver;
    std::vector<QString> rowsShown;
    bool accepted = false;
    {
        zel::ModalDriverScope scope(&driver);
        driver.setOnShown([&](CDialog& d) {
            auto* sheet = dynamic_cast<CZelObjPropDlg*>(&d);
            ASSERT_TRUE(sheet);
            ModalWindow& w = *driver.windowFor(d);
            QComboBox* bar = rowBar(w, *sheet);
            ASSERT_TRUE(bar);
            ASSERT_GE(bar->count(), 3);  // span, p, div (and the page)
            rowsShown.push_back(shownClass(w));
            retype(classBox(w), "変更");
            pickFromList(bar, 2);
            rowsShown.push_back(shownClass(w));
            retype(classBox(w), "段落");
            pickFromList(rowBar(w, *sheet), 0);
            rowsShown.push_back(shownClass(w));
            pickFromList(rowBar(w, *sheet), 2);
            rowsShown.push_back(shownClass(w));
            click(w.widgetForId(IDOK));
        });
        accepted = book.run(nullptr);
        driver.setOnShown(nullptr);
    }
    EXPECT_TRUE(accepted);
    ASSERT_EQ(rowsShown.size(), 4u);
    EXPECT_EQ(rowsShown[0], "強調");
    EXPECT_EQ(rowsShown[1], "");
    // What was typed on each row is back when the row comes back.
    EXPECT_EQ(rowsShown[2], "変更");
    EXPECT_EQ(rowsShown[3], "段落");
    // Only the row on show is written.
    EXPECT_EQ(page.byId(L"box")->getAttribute(L"CLASS"), L"段落");
    EXPECT_EQ(page.byId(L"word")->getAttribute(L"CLASS"), L"強調");
}

// The tag source page of an element without a page of its own.
TEST(QtTagSourcePage, ARefusedTagShowsTheMessageAndWritesNothing) {
    HostPage page("<html><body><p><nobr id=l>item</nobr></p></body></html>");
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"l")), nullptr, true);
    QtDriver driver;
    std::vector<CString> messages;
    bool accepted = true;
    {
        zel::ModalDriverScope scope(&driver);
        driver.setOnShown([&](CDialog& d) {
            if (auto* box = dynamic_cast<CMessageBox*>(&d)) {
                messages.push_back(box->text());
                click(driver.windowFor(d)->widgetForId(IDOK));
                return;
            }
            ModalWindow& w = *driver.windowFor(d);
            retype(source(w), "<tr>");
            click(w.widgetForId(IDOK));
            EXPECT_FALSE(d.isEnded());  // refused: the sheet stays open
            click(w.widgetForId(IDCANCEL));
        });
        accepted = book.run(nullptr);
        driver.setOnShown(nullptr);
    }
    EXPECT_FALSE(accepted);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], L"<tr> タグはこの位置に置くことができません。");
    EXPECT_TRUE(page.unchanged());
}
