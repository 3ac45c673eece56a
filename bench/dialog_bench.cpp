// Opening the attribute dialog on a large page, and one OK with a change.
//
//   OpenLineDialog/MB   classify the selection, make the line book of an EM
//                       deep in nested cells and initialise every dialog
//                       page of every row; then cancel.
//   OkWithChange/MB     the element book of a NOBR: type a new start tag on
//                       its tag source page and press OK.
//   OkWithChangeAtTop/MB  the same on a NOBR that is a child of BODY, among
//                       all the blocks of the page.
//   Open{Link,Image,Table,Form}Dialog/MB
//                       the element book of the last link, image, table or
//                       form of a page of Japanese text whose every link,
//                       image and form is distinct: every tab shown, then
//                       cancel. The first opening on a page gathers what the
//                       page offers (addresses, names...); later ones reuse it.
//   FirstOpen{Line,Link,Image,Table,Form}Dialog/MB
//                       the same (for the line, the line book at the last
//                       link) on a page just loaded (the load itself is
//                       not counted): what the first dialog on a page pays.
//
// Sizes of 1 and 10 MB show whether a cost grows with the page; 100 MB is
// added when ZEL_BENCH_100MB=1 is set (it takes a while to build and load).
// Undo records are dropped between iterations, as an editor that saves does.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "entry/Bookshop.h"
#include "framework/CZelObjPropDlg.h"
#include "framework/eLineBook.h"
#include "host/adapter/HostAdapter.h"
#include "host/adapter/HostServices.h"
#include "host/dom/HostDocument.h"
#include "host/dom/PageIO.h"
#include "host/domutil/DocumentContext.h"
#include "platform/dom/Element.h"
#include "resources/ids/framework-pages.h"
#include "toolkit/ModalDriver.h"
#include "toolkit/UserActions.h"

namespace {

/// A page of about megabytes MB: blocks of nested tables, lists and
/// paragraphs; the middle block holds the elements the benchmarks select.
std::string makePage(int megabytes) {
    const std::string block =
        "<table border=\"1\" width=\"100%\"><tr><td class=\"c\">cell text "
        "<table><tr><td><strong>strong <em>emphasis</em></strong> and <a href=\"page.html\">a link</a></td>"
        "<td><img src=\"pic.gif\" width=\"10\" height=\"10\" alt=\"pic\"></td></tr></table></td></tr></table>\n"
        "<ul><li>one</li><li>two <b>bold</b></li></ul>\n"
        "<p class=\"text\">A paragraph with <span class=\"x\">a span</span> and some more text.</p>\n";
    const std::string target =
        "<table><tr><td><table><tr><td><strong>deep <em id=\"target\">here</em></strong></td></tr></table>"
        "</td></tr></table><p><nobr id=\"edited\" class=\"a\">edited</nobr></p>\n"
        "<nobr id=\"top\" class=\"a\">top</nobr>\n";
    size_t blocks = static_cast<size_t>(megabytes) * 1024 * 1024 / block.size();
    std::string page = "<html><head><title>Large</title></head><body>\n";
    page.reserve(blocks * block.size() + 1024);
    for (size_t i = 0; i < blocks; ++i) {
        if (i == blocks / 2)
            page += target;
        page += block;
    }
    return page + "</body></html>\n";
}

Element* byId(Node* root, const wchar_t* id) {
    for (Node* n = root->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() != Node::ELEMENT_NODE)
            continue;
        auto* el = static_cast<Element*>(n);
        if (el->getAttribute(L"ID") == id)
            return el;
        if (Element* found = byId(n, id))
            return found;
    }
    return nullptr;
}

/// A page of about megabytes MB of Japanese paragraphs, each with a link
/// to a different address; every so often an image, a table and a form,
/// each distinct too. The last of each has the id "last-a", "last-img",
/// "last-table" or "last-form".
std::string makeLinkPage(int megabytes) {
    std::string page = "<html><head><title>リンク集</title></head><body>\n";
    size_t target = static_cast<size_t>(megabytes) * 1024 * 1024;
    for (int i = 0; page.size() < target; ++i) {
        std::string n = std::to_string(i);
        page += "<p>日本語の文章がここに続きます。<a href=\"page" + n + ".html\">リンク " + n + "</a></p>\n";
        if (i % 50 == 0)
            page += "<p><img src=\"pic" + n + ".gif\" width=\"10\" height=\"10\" alt=\"絵 " + n +
                    "\" name=\"img" + n + "\"></p>\n";
        if (i % 100 == 0)
            page += "<table border=\"1\" bgcolor=\"#" + std::to_string(100000 + i % 900000) +
                    "\"><tr><td id=\"c" + n + "\">表 " + n + "</td></tr></table>\n";
        if (i % 200 == 0)
            page += "<form name=\"f" + n + "\" action=\"post" + n + ".cgi\" method=\"post\"><input type=\"text\" name=\"q" +
                    n + "\"></form>\n";
    }
    return page +
           "<p><a id=\"last-a\" href=\"last.html\">最後</a></p>\n"
           "<p><img id=\"last-img\" src=\"last.gif\" width=\"10\" height=\"10\" alt=\"最後\"></p>\n"
           "<table id=\"last-table\" border=\"1\"><tr><td>最後</td></tr></table>\n"
           "<form id=\"last-form\" name=\"last\" action=\"last.cgi\"><input type=\"text\" name=\"q\"></form>\n"
           "</body></html>\n";
}

/// The page's source, made once per size.
const std::string& linkPageSource(int megabytes) {
    static std::map<int, std::string> made;
    std::string& page = made[megabytes];
    if (page.empty())
        page = makeLinkPage(megabytes);
    return page;
}

/// Drops the undo record the document keeps.
void dropUndo(Document* doc) {
    if (auto* d = dynamic_cast<host::HostDocument*>(doc))
        d->clearChanges();
}

/// A large page loaded once per size, with the host around it.
struct LoadedPage {
    explicit LoadedPage(int megabytes)
        : doc(host::parsePage(makePage(megabytes))),
          services(host::HostSettings()),
          adapter(doc.get(), services.settings()),
          shop(&adapter, false),
          target(byId(doc.get(), L"target")),
          edited(byId(doc.get(), L"edited")),
          editedParent(edited->getParentNode()),
          top(byId(doc.get(), L"top")),
          topParent(top->getParentNode()) {}

    std::unique_ptr<Document> doc;
    host::HostServices services;
    host::HostAdapter adapter;
    eAttr::Ai::Bookshop shop;
    Element* target;
    Element* edited;
    Node* editedParent;  ///< stays while the edited element is replaced
    Element* top;
    Node* topParent;
};

LoadedPage& pageOf(int megabytes) {
    static std::map<int, std::unique_ptr<LoadedPage>> pages;
    auto& page = pages[megabytes];
    if (!page)
        page = std::make_unique<LoadedPage>(megabytes);
    return *page;
}

eAttr::HTMLRange rangeOf(Node* node) { return eAttr::HTMLRange(dom::Range(node, 0), dom::Range(node, 0), 0); }

/// Shows every page of every row, then cancels.
struct ShowEveryPage : zel::ModalDriver {
    int pages = 0;
    void runModal(CDialog& dialog) override {
        if (auto* sheet = dynamic_cast<CZelObjPropDlg*>(&dialog)) {
            for (int r = 0; r < static_cast<int>(sheet->rows().size()); ++r) {
                zel::user::switchRow(*sheet, r);
                for (int i = 0; i < sheet->GetPageCount(); ++i, ++pages)
                    sheet->SetActivePage(i);
            }
        }
        dialog.EndDialog(IDCANCEL);
    }
};

/// Types text over the tag source and presses OK.
struct TypeAndOk : zel::ModalDriver {
    const wchar_t* text = L"";
    void runModal(CDialog& dialog) override {
        if (CWnd* editor = zel::user::findControl(dialog, IDC_UNKNOWN_SOURCE))
            zel::user::setText(*editor, text);
        zel::user::pressButton(dialog, IDOK);
        if (!dialog.isEnded())
            dialog.EndDialog(IDCANCEL);
    }
};

struct LinkPage {
    explicit LinkPage(int megabytes)
        : doc(host::parsePage(linkPageSource(megabytes))),
          services(host::HostSettings()),
          adapter(doc.get(), services.settings()),
          shop(&adapter, false) {}

    std::unique_ptr<Document> doc;
    host::HostServices services;
    host::HostAdapter adapter;
    eAttr::Ai::Bookshop shop;
};

LinkPage& linkPageOf(int megabytes) {
    static std::map<int, std::unique_ptr<LinkPage>> pages;
    auto& page = pages[megabytes];
    if (!page)
        page = std::make_unique<LinkPage>(megabytes);
    return *page;
}

/// Opens the element book of the element with the id, shows every tab and cancels.
void openEvery(benchmark::State& state, LinkPage& page, Element* element, ShowEveryPage& driver) {
    auto book = page.shop.openElementBook(rangeOf(element), nullptr, true);
    if (!book) {
        state.SkipWithError("no dialog for the element");
        return;
    }
    book->run(nullptr);
    page.shop.deleteBook(std::move(book));
    dropUndo(page.doc.get());
}

void openDialog(benchmark::State& state, const wchar_t* id) {
    LinkPage& page = linkPageOf(static_cast<int>(state.range(0)));
    Element* element = byId(page.doc.get(), id);
    if (!element) {
        state.SkipWithError("no such element");
        return;
    }
    ShowEveryPage driver;
    zel::ModalDriverScope scope(&driver);
    for (auto _ : state)
        openEvery(state, page, element, driver);
    state.counters["pages"] = benchmark::Counter(driver.pages, benchmark::Counter::kAvgIterations);
}

/// The first dialog on a page just loaded; the load is not counted.
void firstOpenDialog(benchmark::State& state, const wchar_t* id) {
    int megabytes = static_cast<int>(state.range(0));
    ShowEveryPage driver;
    zel::ModalDriverScope scope(&driver);
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<LinkPage>(megabytes);
        Element* element = byId(page->doc.get(), id);
        state.ResumeTiming();
        if (!element) {
            state.SkipWithError("no such element");
            break;
        }
        openEvery(state, *page, element, driver);
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = benchmark::Counter(driver.pages, benchmark::Counter::kAvgIterations);
}

void OpenLinkDialog(benchmark::State& state) { openDialog(state, L"last-a"); }
void OpenImageDialog(benchmark::State& state) { openDialog(state, L"last-img"); }
void OpenTableDialog(benchmark::State& state) { openDialog(state, L"last-table"); }
void OpenFormDialog(benchmark::State& state) { openDialog(state, L"last-form"); }
void FirstOpenLinkDialog(benchmark::State& state) { firstOpenDialog(state, L"last-a"); }
void FirstOpenImageDialog(benchmark::State& state) { firstOpenDialog(state, L"last-img"); }
void FirstOpenTableDialog(benchmark::State& state) { firstOpenDialog(state, L"last-table"); }
void FirstOpenFormDialog(benchmark::State& state) { firstOpenDialog(state, L"last-form"); }

/// The line book of the last link's text on a page just loaded: the rows of
/// every element around the caret, every page of each.
void FirstOpenLineDialog(benchmark::State& state) {
    int megabytes = static_cast<int>(state.range(0));
    ShowEveryPage driver;
    zel::ModalDriverScope scope(&driver);
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<LinkPage>(megabytes);
        Element* link = byId(page->doc.get(), L"last-a");
        if (!link) {
            state.SkipWithError("no such element");
            break;
        }
        host::setSelection(page->doc.get(), dom::Range(link, 0));
        state.ResumeTiming();
        benchmark::DoNotOptimize(page->shop.classify(link));
        auto book = page->shop.openBodyLineBook(rangeOf(link), nullptr);
        if (!book) {
            state.SkipWithError("no line book");
            break;
        }
        book->run(nullptr);
        page->shop.deleteBook(std::move(book));
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = benchmark::Counter(driver.pages, benchmark::Counter::kAvgIterations);
}

void OpenLineDialog(benchmark::State& state) {
    LoadedPage& page = pageOf(static_cast<int>(state.range(0)));
    host::setSelection(page.doc.get(), dom::Range(page.target, 0));
    ShowEveryPage driver;
    zel::ModalDriverScope scope(&driver);
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.shop.classify(page.target));
        auto book = page.shop.openBodyLineBook(rangeOf(page.target), nullptr);
        book->run(nullptr);
        page.shop.deleteBook(std::move(book));
        dropUndo(page.doc.get());
    }
    state.counters["pages"] = benchmark::Counter(driver.pages, benchmark::Counter::kAvgIterations);
}

/// Opens the element book of `element`, types a new start tag and presses OK.
void okLoop(benchmark::State& state, LoadedPage& page, Element*& element, Node* parent, const std::wstring& id) {
    TypeAndOk driver;
    zel::ModalDriverScope scope(&driver);
    const std::wstring tags[] = {L"<nobr id=\"" + id + L"\" class=\"b\">", L"<nobr id=\"" + id + L"\" class=\"a\">"};
    bool flip = false;
    for (auto _ : state) {
        // Alternate between two start tags so that each OK changes the page.
        driver.text = tags[(flip = !flip) ? 0 : 1].c_str();
        Node* before = element->getPreviousSibling();
        auto book = page.shop.openElementBook(rangeOf(element), nullptr, true);
        if (!book->run(nullptr))
            state.SkipWithError("the OK was not accepted");
        page.shop.deleteBook(std::move(book));
        dropUndo(page.doc.get());
        // The OK put a new element in the old one's place.
        Node* now = before ? before->getNextSibling() : parent->getFirstChild();
        if (!now || now->getNodeType() != Node::ELEMENT_NODE || static_cast<Element*>(now)->getAttribute(L"ID") != id) {
            state.SkipWithError("the new element is not in the old one's place");
            break;
        }
        element = static_cast<Element*>(now);
    }
}

void OkWithChange(benchmark::State& state) {
    LoadedPage& page = pageOf(static_cast<int>(state.range(0)));
    okLoop(state, page, page.edited, page.editedParent, L"edited");
}

void OkWithChangeAtTop(benchmark::State& state) {
    LoadedPage& page = pageOf(static_cast<int>(state.range(0)));
    okLoop(state, page, page.top, page.topParent, L"top");
}

/// 1 and 10 MB, and 100 MB when asked for.
void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(10);
    if (const char* big = std::getenv("ZEL_BENCH_100MB"); big && *big == '1')
        b->Arg(100);
}

/// Repeated openings on a loaded page.
void repeated(benchmark::internal::Benchmark* b) {
    b->Apply(sizes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

/// One opening per freshly loaded page: few iterations, each a load.
void once(benchmark::internal::Benchmark* b) { b->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(3); }

}  // namespace

BENCHMARK(OpenLineDialog)->Apply(repeated);
BENCHMARK(OpenLinkDialog)->Apply(repeated);
BENCHMARK(OpenImageDialog)->Apply(repeated);
BENCHMARK(OpenTableDialog)->Apply(repeated);
BENCHMARK(OpenFormDialog)->Apply(repeated);
BENCHMARK(FirstOpenLineDialog)->Apply(once);
BENCHMARK(FirstOpenLinkDialog)->Apply(once);
BENCHMARK(FirstOpenImageDialog)->Apply(once);
BENCHMARK(FirstOpenTableDialog)->Apply(once);
BENCHMARK(FirstOpenFormDialog)->Apply(once);
BENCHMARK(OkWithChange)->Apply(repeated);
BENCHMARK(OkWithChangeAtTop)->Apply(repeated);
BENCHMARK_MAIN();
