// Real-world pages (tests/data/pages and the HTML installed on the machine)
// load with the right encoding and kinds and save byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "host/dom/HostDocument.h"
#include "host/dom/PageIO.h"
#include "platform/dom/ElementKind.h"

namespace {

namespace fs = std::filesystem;
namespace K = ElementKind;

// Reads the whole file in binary mode, so line ends and encoded bytes reach the parser unchanged
// and can be compared with the save.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Collects the kind of every element by walking the host node cores in tree order with nextInTree.
// The static_cast assumes doc is a host::HostDocument.
std::set<int> kindsOf(const Document& doc) {
    std::set<int> kinds;
    auto& d = static_cast<const host::HostDocument&>(doc);
    for (const host::NodeCore* n = d.first(); n; n = n->nextInTree(&d))
        if (n->type == Node::ELEMENT_NODE)
            kinds.insert(static_cast<const host::HostElement*>(n)->kind());
    return kinds;
}

const fs::path kPages = fs::path(ZEL_TEST_DATA_DIR) / "pages";

// Every file in the pages directory must save byte for byte. Files named in expects are also
// checked for their reported encoding, for no load problems and for holding each listed kind.
TEST(Fixtures, EveryPageSavesByteForByteInItsEncoding) {
    struct Expect {
        const char* file;
        const char* encoding;
        std::vector<int> kinds;
    } expects[] = {
        {"html4-company.html", "UTF-8", {K::TABLE, K::MAP, K::AREA, K::FORM, K::SELECT, K::OPTION, K::TEXTAREA, K::STYLE}},
        {"frameset.html", "UTF-8", {K::FRAMESET, K::FRAME, K::NOFRAMES}},
        {"xhtml-strict.html", "UTF-8", {K::DL, K::DT, K::DD, K::FIELDSET, K::LEGEND, K::LABEL}},
        {"jsp-shop-sjis.jsp", "Shift_JIS",
         {K::JSP_PAGE_DIRECTIVE, K::JSP_TAGLIB_DIRECTIVE, K::JSP_INCLUDE_DIRECTIVE, K::JSP_USEBEAN,
          K::JSP_SETPROPERTY, K::JSP_SCRIPTLET, K::JSP_FORWARD, K::JSP_PARAM, K::JSP_INCLUDE_ACTION, K::JSP_PLUGIN,
          K::JSP_PARAMS, K::JSP_FALLBACK, K::CUSTOM_TAG, K::CUSTOM_TAG_2}},
        {"login-tags-eucjp.jsp", "EUC-JP", {K::JSP_PAGE_DIRECTIVE, K::JSP_TAGLIB_DIRECTIVE, K::CUSTOM_TAG}},
        {"ssi-lab-eucjp.shtml", "EUC-JP",
         {K::SSI_CONFIG, K::SSI_ECHO, K::SSI_EXEC, K::SSI_FSIZE, K::SSI_FLASTMOD, K::SSI_INCLUDE, K::SSI_OTHER}},
        {"legacy-servertags.jsp", "UTF-8",
         {K::JSP_OTHER_DIRECTIVE, K::BEAN, K::SERVLET, K::INSERT, K::REPEAT, K::DB_CONNECT, K::DB_QUERY,
          K::DB_MODIFY, K::PARAM}},
        {"tsx-dynamic.jsp", "UTF-8",
         {K::DB_CONNECT_2, K::DB_QUERY_2, K::DB_MODIFY_2, K::TSX_REPEAT, K::TSX_GETPROPERTY, K::DYN_TEXT,
          K::DYN_LOOP, K::DYN_PROPERTY}},
        {"broken.html", "UTF-8", {K::P, K::B, K::I, K::A, K::TABLE, K::SCRIPT, K::SELECT}},
    };
    std::size_t seen = 0;
    for (const auto& entry : fs::directory_iterator(kPages)) {
        std::string bytes = readFile(entry.path());
        host::PageLoadReport report;
        auto doc = host::parsePage(bytes, host::PageSyntax::Auto, &report);
        EXPECT_EQ(host::savePage(*doc), bytes) << entry.path();
        // Entries are matched by file name only, so files not in the list get just the round-trip
        // check.
        auto it = std::find_if(std::begin(expects), std::end(expects),
                               [&](const Expect& e) { return entry.path().filename() == e.file; });
        if (it == std::end(expects))
            continue;
        ++seen;
        EXPECT_EQ(report.encoding, it->encoding) << it->file;
        EXPECT_TRUE(report.problems.empty()) << it->file << ": " << report.problems.front();
        std::set<int> kinds = kindsOf(*doc);
        for (int k : it->kinds)
            EXPECT_TRUE(kinds.count(k)) << it->file << " has no element of kind " << k;
    }
    // seen counts listed files found in the directory, so a listed file that is missing fails
    // here.
    EXPECT_EQ(seen, std::size(expects));
}

// Walks up to 400 HTML files under three system roots and requires each to save byte for byte. The
// test is skipped when no such file is found.
TEST(Fixtures, InstalledHtmlPagesRoundTrip) {
    // Whatever HTML the machine has (documentation of installed packages).
    std::size_t checked = 0;
    for (const char* root : {"/usr/share/doc", "/usr/share/gtk-doc", "/usr/lib/node_modules"}) {
        std::error_code ec;
        // Directories that cannot be opened are skipped. Any other error sets ec and ends the walk
        // of that root.
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
        // The limit of 400 is shared by all roots, so once it is reached the later roots add
        // nothing.
        for (; !ec && it != end && checked < 400; it.increment(ec)) {
            const fs::path& p = it->path();
            std::string ext = p.extension().string();
            if (ext != ".html" && ext != ".htm" && ext != ".xhtml")
                continue;
            // Leaves out directories and other non-files whose names end in an HTML extension.
            if (!fs::is_regular_file(p, ec))
                continue;
            std::string bytes = readFile(p);
            auto doc = host::parsePage(bytes);
            EXPECT_EQ(host::savePage(*doc), bytes) << p;
            ++checked;
        }
    }
    if (checked == 0)
        GTEST_SKIP() << "no installed HTML pages found";
}

}  // namespace
