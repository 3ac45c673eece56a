// A small host that embeds the attribute dialog library: it loads a page
// with the reference host, opens the attribute dialog of the first element
// with the given tag, lets a scripted user play the given actions and
// writes the page to standard output when the dialog was accepted.
//
//   embed-example PAGE TAG [ACTION...]
//   embed-example page.html img 'set IDC_IMG_ALT "logo"' ok

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "framework/eBook.h"
#include "host/adapter/HostAdapter.h"
#include "host/adapter/HostServices.h"
#include "host/dom/PageIO.h"
#include "host/domutil/DocumentContext.h"
#include "host/domutil/DomHelpers.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "toolkit/ModalDriver.h"
#include "toolkit/ScriptedUser.h"

namespace {

Element* firstWithTag(Document* doc, const std::wstring& tag) {
    Element* found = nullptr;
    host::du::forEachDescendant(doc, [&](Node* n) {
        Element* e = host::du::asElement(n);
        if (e && host::du::iequals(e->getTagName(), tag))
            found = e;
        return !found;
    });
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: embed-example PAGE TAG [ACTION...]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "embed-example: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::unique_ptr<Document> doc = host::parsePage(bytes.str());
    std::string tagName = argv[2];
    Element* el = doc ? firstWithTag(doc.get(), std::wstring(tagName.begin(), tagName.end())) : nullptr;
    if (!el) {
        std::fprintf(stderr, "embed-example: no %s in the page\n", argv[2]);
        return 1;
    }

    host::HostSettings settings;
    host::HostServices services(settings);
    host::HostAdapter adapter(doc.get(), services.settings());
    zel::ScriptedUser user;
    for (int i = 3; i < argc; ++i) {
        std::string error;
        if (!user.addAction(argv[i], error)) {
            std::fprintf(stderr, "embed-example: %s: %s\n", argv[i], error.c_str());
            return 2;
        }
    }

    bool accepted = false;
    {
        zel::ModalDriverScope scope(&user);
        eAttr::HTMLRange range(dom::Range(el, 0), dom::Range(el, 0), 0);
        eAttr::Ai::eBook book(&adapter, range, nullptr, true);
        accepted = book.run(nullptr);
    }
    host::forgetDocument(doc.get());
    for (const std::string& e : user.errors())
        std::fprintf(stderr, "embed-example: %s\n", e.c_str());
    if (!accepted) {
        std::fprintf(stderr, "embed-example: the dialog was not accepted\n");
        return 3;
    }
    std::cout << host::savePage(*doc);
    return 0;
}
