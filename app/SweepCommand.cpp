// zelattr sweep PAGE...: opens the attribute dialog of every element,
// comment and processing instruction of each page (and the line book of
// every element), visits every row and tab as a user would, presses OK
// without changing anything and checks that the page's bytes are exactly
// what was read. Any other bytes name the selection that wrote them; the
// exit code is 1 when any did.
//
// Each selection runs on a freshly loaded copy of the page, so one fault
// does not hide or cause another.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "app/CommandTable.h"
#include "app/DialogSession.h"
#include "app/PageFile.h"
#include "framework/CZelObjPropDlg.h"
#include "host/dom/NodeSource.h"
#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "toolkit/CFileDialog.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ModalDriver.h"
#include "toolkit/UserActions.h"

namespace zelattr {
namespace {

const char kSynopsis[] = "PAGE... [--quiet]: OK every dialog of each page unchanged; check the bytes stay the same";

/// The user of the sweep: looks at every row and tab of the first dialog,
/// presses OK, takes the default of every message box and cancels whatever
/// else opens.
class SweepDriver : public zel::ModalDriver {
public:
    void runModal(CDialog& dialog) override {
        if (auto* box = dynamic_cast<CMessageBox*>(&dialog)) {
            messages.push_back(box->text().toUtf8());
            zel::user::answer(*box, box->defaultButton());
            return;
        }
        if (auto* chooser = dynamic_cast<CFileDialog*>(&dialog)) {
            zel::user::chooseFile(*chooser, CString());
            return;
        }
        if (sawDialog) {
            dialog.EndDialog(IDCANCEL);  // nothing the sweep asked for
            return;
        }
        sawDialog = true;
        if (auto* sheet = dynamic_cast<CZelObjPropDlg*>(&dialog)) {
            // OK applies the row on show: every row gets a run of its own.
            rows = static_cast<int>(sheet->rows().size());
            openedRow = sheet->currentRow();
            int row = okRow < 0 ? openedRow : okRow;
            int firstPage = sheet->GetActiveIndex();
            for (int r = 0; r < rows; ++r) {
                zel::user::switchRow(*sheet, r);
                for (int i = 0; i < sheet->GetPageCount(); ++i) {
                    zel::user::selectTab(*sheet, i);
                    // Modified on its first showing, before any row came back:
                    // the page proposes a change (a title for an untitled page).
                    if (r == row && sheet->GetPage(i) && sheet->GetPage(i)->isModified())
                        proposed = true;
                }
            }
            zel::user::switchRow(*sheet, row);
            zel::user::selectTab(*sheet, row == sheet->currentRow() && okRow < 0 ? firstPage : 0);
        }
        std::size_t before = messages.size();
        zel::user::pressButton(dialog, IDOK);
        if (!dialog.isEnded()) {
            refused = true;
            for (std::size_t i = before; i < messages.size(); ++i)
                refusal += (refusal.empty() ? "" : " / ") + messages[i];
            dialog.EndDialog(IDCANCEL);
        }
    }

    int okRow = -1;  ///< the row OK is pressed on; -1: the one the sheet opens on
    int rows = 0;    ///< how many rows the sheet has
    int openedRow = 0;
    bool sawDialog = false;
    bool refused = false;
    bool proposed = false;  ///< a page of the OKed row offered a change itself
    std::string refusal;
    std::vector<std::string> messages;
};

// What runs now, for a crash report: the sweep names the selection it died
// on even when nothing else gets printed.
char gRunning[1024];

extern "C" void printRunning() {
    const char head[] = "zelattr sweep: crashed on ";
    ssize_t ignored = ::write(STDERR_FILENO, head, sizeof head - 1);
    ignored = ::write(STDERR_FILENO, gRunning, std::strlen(gRunning));
    ignored = ::write(STDERR_FILENO, "\n", 1);
    (void)ignored;
}

extern "C" void reportCrash(int sig) {
    printRunning();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

/// A crash names the selection it happened on. Under the address
/// sanitizer, whose own handlers report faults, through its death callback.
void reportCrashes() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(printRunning);
    ::signal(SIGABRT, reportCrash);
#else
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ::signal(sig, reportCrash);
#endif
}

void noteRunning(const std::string& what) {
    std::size_t n = std::min(what.size(), sizeof gRunning - 1);
    std::memcpy(gRunning, what.data(), n);
    gRunning[n] = '\0';
}

/// Where the first difference of a and b is, with a little of each around it.
std::string firstDifference(std::string_view was, std::string_view now) {
    std::size_t at = 0;
    while (at < was.size() && at < now.size() && was[at] == now[at])
        ++at;
    std::size_t from = at > 20 ? at - 20 : 0;
    auto around = [&](std::string_view s) {
        std::string part(s.substr(from, std::min<std::size_t>(60, s.size() > from ? s.size() - from : 0)));
        for (char& c : part)
            if (c == '\n' || c == '\r' || c == '\t')
                c = ' ';
        return "\"" + part + "\"";
    };
    return "first difference at byte " + std::to_string(at) + ": was " + around(was) + ", now " + around(now);
}

struct Selection {
    std::size_t node;
    std::string name;  ///< a selector, or what the node is
    bool lineBook;
    int row = -1;  ///< the row to OK (-1: the one the sheet opens on)
};

/// Every selection of the page: each element (its own book and its line
/// book), each comment and processing instruction.
std::vector<Selection> selectionsOf(const Document& doc) {
    std::vector<Selection> out;
    std::size_t n = 0;
    host::forEachNodeWithSelector(
        doc,
        [&](const Node* node, const std::wstring& selector) {
            std::size_t number = n++;
            int type = node->getNodeType();
            std::string where = zel::toUtf8(selector);
            if (auto offset = host::sourceOffset(node))
                where += (where.empty() ? "" : " ") + std::string("(offset ") + std::to_string(*offset) + ")";
            if (type == Node::ELEMENT_NODE) {
                out.push_back({number, where, false});
                out.push_back({number, where, true});
            } else if (type == Node::COMMENT_NODE || type == Node::PROCESSING_INSTRUCTION_NODE) {
                std::string kind = type == Node::COMMENT_NODE ? "comment" : "processing instruction";
                out.push_back({number, kind + " in " + (where.empty() ? std::string("the page") : where), false});
            }
        },
        512);
    return out;
}

/// Sweeps one page; the number of selections that changed its bytes or
/// failed to run.
int sweepPage(const std::string& path, const std::vector<std::string>& settings, bool quiet) {
    PageFile page;
    std::string error;
    if (!loadPageFile(path, page, error)) {
        std::fprintf(stderr, "zelattr sweep: %s\n", error.c_str());
        return 1;
    }
    std::vector<Selection> selections = selectionsOf(*page.doc);
    int faults = 0, opened = 0, refusals = 0;
    for (std::size_t next = 0; next < selections.size(); ++next) {
        Selection s = selections[next];
        std::string what = path + ": " + s.name +
                           (s.lineBook ? s.row < 0 ? " (line book)" : " (line book, row " + std::to_string(s.row) + ")"
                                       : "");
        noteRunning(what);
        std::vector<std::string> args = settings;
        args.insert(args.begin(), path);
        args.insert(args.end(), {"--at", "0"});
        SessionArgs session;
        if (!takeSessionArgs(args, session, error)) {
            std::fprintf(stderr, "zelattr sweep: %s\n", error.c_str());
            return faults + 1;
        }
        session.at.kind = SelectionRequest::NodeNumber;
        session.at.node = s.node;
        session.lineBook = s.lineBook;
        DialogSession dialog;
        if (!dialog.open(session, error)) {
            std::fprintf(stderr, "zelattr sweep: %s\n", error.c_str());
            return faults + 1;
        }
        bool badSelection = false;
        std::unique_ptr<eAttr::Ai::BookCore> book = dialog.openBook(error, badSelection);
        if (!book) {
            if (badSelection) {
                std::fprintf(stderr, "zelattr sweep: %s: %s\n", what.c_str(), error.c_str());
                ++faults;
            }
            continue;  // no dialog for this selection
        }
        SweepDriver user;
        user.okRow = s.row;
        bool accepted = dialog.runBook(std::move(book), user);
        if (!user.sawDialog)
            continue;
        // The other rows of a line book, each OKed in a run of its own.
        if (s.lineBook && s.row < 0)
            for (int r = user.rows - 1; r >= 0; --r)
                if (r != user.openedRow)
                    selections.insert(selections.begin() + static_cast<std::ptrdiff_t>(next) + 1,
                                      Selection{s.node, s.name, true, r});
        ++opened;
        if (user.refused) {
            ++refusals;
            if (!quiet)
                std::fprintf(stderr, "zelattr sweep: note: %s: OK refused unchanged: %s\n", what.c_str(),
                             user.refusal.c_str());
        }
        std::string now = host::savePage(*dialog.document());
        if (now != page.bytes && user.proposed && accepted) {
            if (!quiet)
                std::fprintf(stderr, "zelattr sweep: note: %s: OK wrote what the dialog proposed; %s\n", what.c_str(),
                             firstDifference(page.bytes, now).c_str());
        } else if (now != page.bytes) {
            std::fprintf(stderr, "zelattr sweep: %s: OK without change %s the page; %s\n", what.c_str(),
                         accepted ? "rewrote" : "(then cancelled) changed", firstDifference(page.bytes, now).c_str());
            ++faults;
        }
    }
    if (!quiet)
        std::printf("%s: %d dialogs opened and OKed, %d refused OK, %d changed the page\n", path.c_str(), opened,
                    refusals, faults);
    return faults;
}

int run(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0] == "--help" || argv[0] == "-h") {
        std::printf("usage: zelattr sweep %s\n"
                    "  --quiet            print only what changed a page\n"
                    "  host settings (--mode X, --jsp X, --option KEY=VALUE...) apply to every page\n",
                    kSynopsis);
        return argv.empty() ? kExitUsage : kExitOk;
    }
    std::vector<std::string> pages, settings;
    bool quiet = false;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (a == "--quiet") {
            quiet = true;
        } else if (a == "--option" || a == "--mode" || a == "--jsp" || a == "--jsp-version" || a == "--settings") {
            if (i + 1 >= argv.size()) {
                std::fprintf(stderr, "zelattr sweep: %s needs a value\n", a.c_str());
                return kExitUsage;
            }
            settings.insert(settings.end(), {a, argv[++i]});
        } else if (a == "--ezweb" || a == "--alternate" || a == "--mobile-web") {
            settings.push_back(a);
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "zelattr sweep: unknown argument '%s'\n", a.c_str());
            return kExitUsage;
        } else {
            pages.push_back(a);
        }
    }
    reportCrashes();
    int faults = 0;
    for (const std::string& page : pages)
        faults += sweepPage(page, settings, quiet);
    if (faults) {
        std::fprintf(stderr, "zelattr sweep: %d selection%s changed a page or failed\n", faults, faults == 1 ? "" : "s");
        return kExitFailure;
    }
    return kExitOk;
}

const CommandRegistration reg{"sweep", kSynopsis, run, Help::Own};

}  // namespace
}  // namespace zelattr
