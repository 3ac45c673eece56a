#pragma once
// A page open in the reference host for the framework tests: the document,
// the host's services and adapter over it, a Bookshop, and a scripted user
// to run books with.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entry/Bookshop.h"
#include "host/adapter/HostAdapter.h"
#include "host/adapter/HostServices.h"
#include "host/domutil/DocumentContext.h"
#include "tests/domutil/PageFixture.h"
#include "toolkit/CDialog.h"
#include "toolkit/ScriptedUser.h"

namespace zeltest {

struct HostPage : Page {
    explicit HostPage(std::string_view source, host::HostSettings settings = {})
        : Page(source), services(settings), adapter(doc.get(), services.settings()), shop(&adapter, false) {}
    ~HostPage() { host::forgetDocument(doc.get()); }

    /// A range designating node, with the caret on it.
    static eAttr::HTMLRange rangeOf(Node* node) { return eAttr::HTMLRange(dom::Range(node, 0), dom::Range(node, 0), 0); }

    /// Runs book with a scripted user playing actions; the book's answer.
    bool run(eAttr::Ai::BookCore& book, const std::vector<std::string>& actions) {
        user = std::make_unique<zel::ScriptedUser>();
        for (const std::string& a : actions) {
            std::string error;
            EXPECT_TRUE(user->addAction(a, error)) << a << ": " << error;
        }
        zel::ModalDriverScope scope(user.get());
        bool accepted = book.run(nullptr);
        for (const std::string& e : user->errors())
            ADD_FAILURE() << e;
        return accepted;
    }

    /// Runs book, playing body on each dialog it opens (a message box too);
    /// what body leaves open is cancelled. The book's answer.
    bool runWith(eAttr::Ai::BookCore& book, std::function<void(CDialog&)> body) {
        struct Driver : zel::ModalDriver {
            std::function<void(CDialog&)> body;
            void runModal(CDialog& d) override {
                body(d);
                if (!d.isEnded())
                    d.EndDialog(IDCANCEL);
            }
        } driver;
        driver.body = std::move(body);
        zel::ModalDriverScope scope(&driver);
        return book.run(nullptr);
    }

    host::HostServices services;
    host::HostAdapter adapter;
    eAttr::Ai::Bookshop shop;
    std::unique_ptr<zel::ScriptedUser> user;
};

}  // namespace zeltest
