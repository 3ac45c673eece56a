// The user's named URLs at 1 000 to 100 000 entries: every cost should grow
// with the list, not with its square.
//
//   OpenUserUrlPage/N    the element book of a link: the user-URL tab shown
//                        (its list filled, the link's address looked for in
//                        it, escaped), then cancel.
//   OpenListDialog/N     the list dialog in edit mode on the last entry's
//                        name, then OK with the list unchanged.
//   LoadUserUrls/N       reading and parsing the user's file.
//   ReplaceUserUrls/N    the list dialog's OK: the list compared with the
//                        one held, one entry renamed, written.
//   RegisterUserUrl/N    registering a name after another process added an
//                        entry: the file read again and merged under the
//                        lock, the name looked for, the list written.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "entry/Bookshop.h"
#include "framework/CZelObjPropDlg.h"
#include "host/adapter/HostAdapter.h"
#include "host/adapter/HostServices.h"
#include "host/dom/PageIO.h"
#include "host/links/AppDataDir.h"
#include "host/services/ContentServices.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "toolkit/ModalDriver.h"
#include "toolkit/UserActions.h"
#include "urlfiles/CVUDU.h"
#include "urlfiles/CVUDUEdit.h"
#include "urlfiles/UrlFileFormat.h"
#include "urlfiles/UrlFiles.h"

namespace fs = std::filesystem;
using namespace Zelopp;

namespace {

std::vector<UrlEntry> makeEntries(int count) {
    std::vector<UrlEntry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::wstring n = std::to_wstring(i);
        entries.push_back({L"ページ " + n, L"pages/page%20" + n + L".html", {}});
    }
    return entries;
}

/// A user data folder holding a list of count entries while it lives; the
/// lists are read afresh from it.
class UserData {
public:
    explicit UserData(int count) : dir_(fs::temp_directory_path() / ("zelattr-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        host::setApplicationDataDirectory(dir_);
        entries_ = makeEntries(count);
        write(entries_);
        releaseUrlFiles();
    }
    ~UserData() {
        releaseUrlFiles();
        host::setApplicationDataDirectory({});
        fs::remove_all(dir_);
    }
    void write(const std::vector<UrlEntry>& entries) {
        std::ofstream(dir_ / "uurl.xml", std::ios::binary) << formatUrlFileBytes(entries);
    }
    const std::vector<UrlEntry>& entries() const { return entries_; }

private:
    host::ContentServices places_;
    fs::path dir_;
    std::vector<UrlEntry> entries_;
};

/// Shows the user-URL tab of a link sheet, then cancels.
struct ShowUserUrlPage : zel::ModalDriver {
    bool shown = false;
    void runModal(CDialog& dialog) override {
        if (auto* sheet = dynamic_cast<CZelObjPropDlg*>(&dialog))
            for (int i = 0; i < sheet->GetPageCount(); ++i)
                if (dynamic_cast<CVUDU*>(sheet->GetPage(i))) {
                    sheet->SetActivePage(i);
                    shown = true;
                }
        dialog.EndDialog(IDCANCEL);
    }
};

/// Presses OK.
struct PressOk : zel::ModalDriver {
    void runModal(CDialog& dialog) override {
        zel::user::pressButton(dialog, IDOK);
        if (!dialog.isEnded())
            dialog.EndDialog(IDCANCEL);
    }
};

Element* firstLink(Node* root) {
    for (Node* n = root->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() != Node::ELEMENT_NODE)
            continue;
        if (static_cast<Element*>(n)->getElementID() == ElementKind::A)
            return static_cast<Element*>(n);
        if (Element* found = firstLink(n))
            return found;
    }
    return nullptr;
}

void OpenUserUrlPage(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    UserData data(count);
    // The link's address is the last entry's, escaped otherwise than there.
    std::string page = "<html><body><p><a href=\"pages/page " + std::to_string(count - 1) +
                       ".html\">link</a></p></body></html>\n";
    std::unique_ptr<Document> doc = host::parsePage(page);
    host::HostServices services{host::HostSettings()};
    host::HostAdapter adapter(doc.get(), services.settings());
    eAttr::Ai::Bookshop shop(&adapter, false);
    Element* link = firstLink(doc.get());
    ShowUserUrlPage driver;
    zel::ModalDriverScope scope(&driver);
    for (auto _ : state) {
        auto book = shop.openElementBook(eAttr::HTMLRange(dom::Range(link, 0), dom::Range(link, 0), 0), nullptr, true);
        book->run(nullptr);
        shop.deleteBook(std::move(book));
    }
    if (!driver.shown)
        state.SkipWithError("the link sheet has no user-URL page");
    state.SetComplexityN(count);
}

void OpenListDialog(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    UserData data(count);
    ensureUrlFilesLoaded();
    PressOk driver;
    zel::ModalDriverScope scope(&driver);
    for (auto _ : state) {
        CVUDUEdit dialog(CString(data.entries().back().name), CString(), nullptr, false);
        dialog.DoModal();
    }
    state.SetComplexityN(count);
}

void LoadUserUrls(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    UserData data(count);
    for (auto _ : state) {
        releaseUrlFiles();
        ensureUrlFilesLoaded();
        benchmark::DoNotOptimize(urlFiles().userUrls.size());
    }
    state.SetComplexityN(count);
}

void ReplaceUserUrls(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    UserData data(count);
    ensureUrlFilesLoaded();
    std::vector<UrlEntry> renamed = data.entries();
    bool flip = false;
    for (auto _ : state) {
        renamed.front().name = (flip = !flip) ? L"最初" : L"ページ 0";
        replaceUserUrls(renamed);
        if (!saveUrlFiles())
            state.SkipWithError("the list was not written");
    }
    state.SetComplexityN(count);
}

void RegisterUserUrl(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    UserData data(count);
    ensureUrlFilesLoaded();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Another process adds an entry meanwhile.
        std::vector<UrlEntry> theirs = urlFiles().userUrls;
        theirs.push_back({L"他 " + std::to_wstring(n), L"other.html", {}});
        data.write(theirs);
        state.ResumeTiming();
        if (!registerUserUrl(L"登録 " + std::to_wstring(n++), L"mine.html"))
            state.SkipWithError("the name was refused");
    }
    state.SetComplexityN(count);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();
}

}  // namespace

BENCHMARK(OpenUserUrlPage)->Apply(sizes);
BENCHMARK(OpenListDialog)->Apply(sizes);
BENCHMARK(LoadUserUrls)->Apply(sizes);
BENCHMARK(ReplaceUserUrls)->Apply(sizes);
BENCHMARK(RegisterUserUrl)->Apply(sizes);
BENCHMARK_MAIN();
