#pragma once
// A fixture page of tests/data/pages_img open in the reference host, with
// its location set (the base of its images and style sheets), and the
// element book of one of its elements run by a scripted user.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/eBook.h"
#include "host/services/HostFiles.h"
#include "tests/support/FrameworkFixture.h"

namespace zeltest {

inline std::filesystem::path pagesImgData() { return std::filesystem::path(ZEL_TEST_DATA_DIR) / "pages_img"; }

inline std::string readFixture(const char* name) {
    std::ifstream in(pagesImgData() / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline host::HostSettings withOptions(std::initializer_list<std::pair<const char*, const char*>> options) {
    host::HostSettings settings;
    for (const auto& [key, value] : options)
        settings.options[key] = value;
    return settings;
}

/// A fixture page (by file name) or a page given as text, placed in the
/// fixture folder.
struct FixturePage : HostPage {
    explicit FixturePage(const char* fixture, host::HostSettings settings = {})
        : HostPage(readFixture(fixture), std::move(settings)) {
        host::setDocumentLocation(doc.get(), pagesImgData() / fixture);
    }
    FixturePage(std::string_view source, const char* name, host::HostSettings settings)
        : HostPage(source, std::move(settings)) {
        host::setDocumentLocation(doc.get(), pagesImgData() / name);
    }
    ~FixturePage() { host::forgetDocumentLocation(doc.get()); }

    /// Runs the element book of the element with id, playing actions.
    bool edit(const wchar_t* id, const std::vector<std::string>& actions) {
        Element* el = byId(id);
        EXPECT_NE(el, nullptr) << "no element with id";
        if (!el)
            return false;
        eAttr::Ai::eBook book(&adapter, rangeOf(el), nullptr, true);
        return run(book, actions);
    }
    /// Runs the book and looks at the dialog on show before cancelling it.
    void inspect(const wchar_t* id, std::function<void(CDialog&)> look) {
        eAttr::Ai::eBook book(&adapter, rangeOf(byId(id)), nullptr, true);
        runWith(book, look);
    }
    /// The texts of the message boxes the user saw.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& box : user->messageBoxes())
            out.push_back(box.text.toUtf8());
        return out;
    }
    /// The page's source with one replacement made, for comparing saves.
    std::string originalWith(const std::string& from, const std::string& to) const {
        std::string s = original;
        auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            s.replace(at, from.size(), to);
        return s;
    }
};

}  // namespace zeltest
