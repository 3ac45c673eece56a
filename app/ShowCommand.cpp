// zelattr show PAGE --at SEL [--line] [--json]: the attribute sheet that
// would open for the selection, every row with every dialog page and
// control, without changing anything.

#include <cstdio>

#include "app/CommandTable.h"
#include "app/DialogSession.h"
#include "framework/CZelObjPropDlg.h"
#include "toolkit/DialogDump.h"
#include "toolkit/JsonWriter.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ModalDriver.h"
#include "toolkit/UserActions.h"

namespace zelattr {
namespace {

/// Looks at the first dialog the book runs, then cancels everything.
class ShowDriver : public zel::ModalDriver {
public:
    explicit ShowDriver(bool json) : json_(json) {}

    // Each modal dialog the book opens comes here. Message boxes are cancelled, and their text is
    // kept only until the first other dialog appears. That first other dialog is captured, as
    // sheet rows or as a plain dump, and it and every later dialog are ended with IDCANCEL.
    void runModal(CDialog& dialog) override {
        if (auto* box = dynamic_cast<CMessageBox*>(&dialog)) {
            // A box shown before any dialog is what the book has to say.
            if (!captured_)
                messages_.push_back(box->text().toUtf8());
            box->EndDialog(box->cancelResult());
            return;
        }
        if (!captured_) {
            captured_ = true;
            // A layer sheet over an element without pages of its own has no rows.
            if (auto* sheet = dynamic_cast<CZelObjPropDlg*>(&dialog); sheet && !sheet->rows().empty())
                captureSheet(*sheet);
            else
                output_ = json_ ? zel::dumpJson(dialog) : zel::dumpText(dialog);
        }
        // Cancelling even the captured dialog keeps the book from applying anything; dialogs after
        // the first are ended unseen.
        dialog.EndDialog(IDCANCEL);
    }

    bool captured() const { return captured_; }
    const std::string& output() const { return output_; }
    const std::vector<std::string>& messages() const { return messages_; }

private:
    // Builds the JSON form and the text form in one pass and keeps only the one asked for. The row
    // and page the sheet opened on are read first, so they can be marked with * and put back at
    // the end.
    void captureSheet(CZelObjPropDlg& sheet) {
        int firstRow = sheet.currentRow();
        int firstPage = sheet.GetActiveIndex();
        zel::JsonWriter j;
        std::string text;
        j.beginObject();
        j.key("kind").value("sheet");
        j.key("caption").value(sheet.windowText().str());
        j.key("currentRow").value(firstRow);
        j.key("activePage").value(firstPage);
        text += "sheet " + zel::JsonWriter::quote(sheet.windowText().toUtf8()) + "\n";
        j.key("rows").beginArray();
        for (int r = 0; r < static_cast<int>(sheet.rows().size()); ++r) {
            // Rows and tabs are visited as a user would; nothing is applied.
            zel::user::switchRow(sheet, r);
            CString title = rowTitle(sheet.rows()[r]);
            bool active = r == firstRow;
            j.beginObject();
            j.key("title").value(title.str());
            j.key("active").value(active);
            j.key("pages").beginArray();
            text += "row " + std::to_string(r) + (active ? " * " : " ") + zel::JsonWriter::quote(title.toUtf8()) + "\n";
            // The page count is read anew after each row switch, so each row lists the pages the
            // sheet holds at that moment.
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                // Each page is made active before it is dumped; a page that has no window even
                // then is left out of both forms.
                sheet.SetActivePage(i);
                CPropertyPage* page = sheet.GetPage(i);
                if (!page || !page->IsWindow())
                    continue;
                zel::dumpJson(*page, j);
                // In the text form, the page the sheet opened on, in the row it opened on, gets "
                // * " before its first line; other first lines get four spaces.
                text += indent(zel::dumpText(*page), (r == firstRow && i == firstPage) ? "  * " : "    ");
            }
            j.endArray();
            j.endObject();
        }
        j.endArray();
        j.endObject();
        // Switching back to the opening row and page leaves the sheet as it opened before it is
        // cancelled.
        zel::user::switchRow(sheet, firstRow);
        sheet.SetActivePage(firstPage);
        output_ = json_ ? j.str() + "\n" : text;
    }

    // Puts first before the block's first line and four spaces before each later line. A prefix is
    // written only before a character, so a trailing newline adds none. Example: "a\nb\n" with "
    // * " gives "  * a\n    b\n".
    static std::string indent(const std::string& block, const std::string& first) {
        std::string out;
        bool start = true;
        for (char c : block) {
            if (start)
                out += out.empty() ? first : "    ";
            out += c;
            start = c == '\n';
        }
        return out;
    }

    bool json_;
    bool captured_ = false;
    std::string output_;
    std::vector<std::string> messages_;
};

// Session options such as the page and --at are taken out of the list first; only --json may
// remain after that.
int run(const std::vector<std::string>& argv) {
    std::vector<std::string> args = argv;
    SessionArgs session;
    std::string error;
    if (!takeSessionArgs(args, session, error)) {
        std::fprintf(stderr, "zelattr show: %s\n", error.c_str());
        return kExitUsage;
    }
    bool json = false;
    for (const std::string& a : args) {
        if (a == "--json") {
            json = true;
            continue;
        }
        std::fprintf(stderr, "zelattr show: unknown argument '%s'\n", a.c_str());
        return kExitUsage;
    }
    DialogSession dialog;
    std::unique_ptr<eAttr::Ai::BookCore> book;
    if (int code = openSessionBook("show", session, dialog, book); code != kExitOk)
        return code;
    ShowDriver driver(json);
    dialog.runBook(std::move(book), driver);
    // No dialog was captured, so the message boxes the book showed are what explains it; they go
    // to stderr before the error.
    if (!driver.captured()) {
        for (const std::string& m : driver.messages())
            std::fprintf(stderr, "%s\n", m.c_str());
        std::fprintf(stderr, "zelattr show: the selection opens no dialog\n");
        return kExitNoBook;
    }
    std::fputs(driver.output().c_str(), stdout);
    return kExitOk;
}

const CommandRegistration reg{"show", "PAGE --at SEL|--select S [--line] [--json]: the sheet that would open", run};

}  // namespace
}  // namespace zelattr
