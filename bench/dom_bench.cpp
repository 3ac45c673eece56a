// Load and save of a large page: the reference document model against
// libxml2's HTML parser (htmlReadMemory + htmlDocDumpMemory) on the same
// bytes. Reports throughput (bytes_per_second) and the memory the loaded
// document holds per source byte, also after a page-wide attribute search.
//
// The allocator keeps freed memory (see main): otherwise each iteration
// mostly measures pages handed back to the kernel and faulted in again,
// and the figures swing from run to run.

#include <benchmark/benchmark.h>

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <malloc.h>

#include <fstream>
#include <iconv.h>
#include <sstream>
#include <string>
#include <vector>

#include "host/dom/PageIO.h"
#include "platform/domutil/DomUtBase.h"
#include "host/dom/Selector.h"
#include "platform/dom/Element.h"

namespace {

std::string readFixture(const char* name) {
    std::ifstream in(std::string(ZEL_TEST_DATA_DIR) + "/pages/" + name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string toEncoding(const std::string& utf8, const char* to) {
    iconv_t cd = iconv_open(to, "UTF-8");
    std::string out(utf8.size() * 2, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size(), outLeft = out.size();
    char* o = out.data();
    iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

/// The inside of a fixture's BODY (or the whole file when it has none).
std::string bodyOf(const std::string& page) {
    std::size_t b = page.find("<body");
    if (b == std::string::npos)
        b = page.find("<BODY");
    std::size_t e = page.rfind("</body>");
    if (e == std::string::npos)
        e = page.rfind("</BODY>");
    if (b == std::string::npos || e == std::string::npos || e < b)
        return page;
    b = page.find('>', b) + 1;
    return page.substr(b, e - b);
}

/// A ~10 MB page: the bodies of the UTF-8 fixtures, over and over.
const std::string& bigPage() {
    static const std::string page = [] {
        std::string parts;
        for (const char* f : {"html4-company.html", "xhtml-strict.html", "tsx-dynamic.jsp", "legacy-servertags.jsp"})
            parts += bodyOf(readFixture(f));
        std::string out = readFixture("html4-company.html");
        out = out.substr(0, out.find("<BODY"));
        out += "<BODY>\n";
        while (out.size() < 10u * 1024 * 1024)
            out += "<DIV CLASS=\"section\">\n" + parts + "</DIV>\n";
        out += "</BODY>\n</HTML>\n";
        return out;
    }();
    return page;
}

const std::string& bigPageShiftJis() {
    static const std::string page = [] {
        std::string p = bigPage();
        std::size_t at = p.find("charset=UTF-8");
        p.replace(at, 13, "charset=Shift_JIS");
        return toEncoding(p, "SHIFT_JIS");
    }();
    return page;
}

std::size_t heapInUse() {
    struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

/// Heap the loaded document holds (measured once: asking the allocator
/// walks its lists and would distort the timings).
double documentBytes(const std::string& page) {
    std::size_t before = heapInUse();
    auto doc = host::parsePage(page);
    return static_cast<double>(heapInUse() - before);
}

/// Heap the document holds once every element has been searched for an
/// attribute and the matches' values read, as the link dialog's address
/// list does.
double documentBytesAfterScan(const std::string& page, const wchar_t* name) {
    std::size_t before = heapInUse();
    auto doc = host::parsePage(page);
    {
        DomUtBase util(doc.get());
        std::vector<Element*> found;
        util.getElementByAttributrName(found, name, nullptr);
        std::size_t chars = 0;
        for (Element* e : found)
            chars += e->getAttribute(name).size();
        benchmark::DoNotOptimize(chars);
    }
    // Only the document counts, not the scan's list of what it found.
    return static_cast<double>(heapInUse() - before);
}

void loadSave(benchmark::State& state, const std::string& page) {
    double docBytes = documentBytes(page);
    for (auto _ : state) {
        auto doc = host::parsePage(page);
        std::string out = host::savePage(*doc);
        benchmark::DoNotOptimize(out.data());
        if (out.size() != page.size())
            state.SkipWithError("round trip changed the size");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
    state.counters["doc_bytes_per_source_byte"] = docBytes / static_cast<double>(page.size());
    state.counters["after_scan_bytes_per_source_byte"] =
        documentBytesAfterScan(page, L"HREF") / static_cast<double>(page.size());
    state.counters["source_MB"] = static_cast<double>(page.size()) / (1024.0 * 1024.0);
}

void BM_ModelLoadSave(benchmark::State& state) { loadSave(state, bigPage()); }
BENCHMARK(BM_ModelLoadSave)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_ModelLoadSaveShiftJis(benchmark::State& state) { loadSave(state, bigPageShiftJis()); }
BENCHMARK(BM_ModelLoadSaveShiftJis)->Unit(benchmark::kMillisecond);

void BM_ModelLoadEditSave(benchmark::State& state) {
    const std::string& page = bigPage();
    for (auto _ : state) {
        auto doc = host::parsePage(page);
        auto tables = host::selectElements(*doc, L"div:nth(500) table");
        if (!tables.empty())
            tables.front()->setAttribute(L"BORDER", L"2");
        std::string out = host::savePage(*doc);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ModelLoadEditSave)->Unit(benchmark::kMillisecond);

/// A page-wide search for an attribute on a loaded page: the first one
/// after each load (later ones are answered from the document's cache).
void BM_ModelAttributeScan(benchmark::State& state) {
    const std::string& page = bigPage();
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = host::parsePage(page);
        state.ResumeTiming();
        DomUtBase util(doc.get());
        std::vector<Element*> found;
        util.getElementByAttributrName(found, L"HREF", nullptr);
        benchmark::DoNotOptimize(found.data());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_ModelAttributeScan)->Unit(benchmark::kMillisecond);

void BM_Libxml2LoadSave(benchmark::State& state) {
    const std::string& page = bigPage();
    const int options = HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    double docBytes;
    {
        std::size_t before = heapInUse();
        htmlDocPtr doc = htmlReadMemory(page.data(), static_cast<int>(page.size()), nullptr, "UTF-8", options);
        docBytes = static_cast<double>(heapInUse() - before);
        xmlFreeDoc(doc);
    }
    for (auto _ : state) {
        htmlDocPtr doc = htmlReadMemory(page.data(), static_cast<int>(page.size()), nullptr, "UTF-8", options);
        xmlChar* out = nullptr;
        int size = 0;
        htmlDocDumpMemory(doc, &out, &size);
        benchmark::DoNotOptimize(out);
        xmlFree(out);
        xmlFreeDoc(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
    state.counters["doc_bytes_per_source_byte"] = docBytes / static_cast<double>(page.size());
}
BENCHMARK(BM_Libxml2LoadSave)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Freed memory stays with the program, and large blocks come from the
    // heap rather than fresh mappings: every iteration then runs on memory
    // already faulted in, as an editor that keeps pages open does.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest glibc accepts
    mallopt(M_TOP_PAD, 64 << 20);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
