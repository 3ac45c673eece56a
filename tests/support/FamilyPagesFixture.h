#pragma once
// A fixture page of tests/data/<folder> open in the reference host, and
// the element book of one of its elements run by a scripted user: the
// fixture of the page families under tests/pages/ (the image pages keep
// their own, PagesFixture.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/eBook.h"
#include "host/services/HostFiles.h"
#include "tests/support/FrameworkFixture.h"

namespace zeltest {

inline std::filesystem::path familyData(const char* folder) {
    return std::filesystem::path(ZEL_TEST_DATA_DIR) / folder;
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// A page of a family's fixture folder (by file name), or a page given as
/// text placed there under name.
struct FamilyPage : HostPage {
    FamilyPage(const char* folder, const char* fixture, host::HostSettings settings = {})
        : HostPage(readBytes(familyData(folder) / fixture), std::move(settings)) {
        host::setDocumentLocation(doc.get(), familyData(folder) / fixture);
    }
    FamilyPage(std::string_view source, const char* folder, const char* name, host::HostSettings settings)
        : HostPage(source, std::move(settings)) {
        host::setDocumentLocation(doc.get(), familyData(folder) / name);
    }
    ~FamilyPage() { host::forgetDocumentLocation(doc.get()); }

    /// Runs the element book of the element with id, playing actions.
    bool edit(const wchar_t* id, const std::vector<std::string>& actions) {
        Element* el = byId(id);
        EXPECT_NE(el, nullptr) << "no element with that id";
        if (!el)
            return false;
        eAttr::Ai::eBook book(&adapter, rangeOf(el), nullptr, true);
        return run(book, actions);
    }
    /// Runs the element book and looks at the dialog on show before cancelling.
    void inspect(const wchar_t* id, std::function<void(CDialog&)> look) {
        Element* el = byId(id);
        ASSERT_NE(el, nullptr);
        eAttr::Ai::eBook book(&adapter, rangeOf(el), nullptr, true);
        runWith(book, look);
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        if (user)
            for (const auto& box : user->messageBoxes())
                out.push_back(box.text.toUtf8());
        return out;
    }
    /// The page's source with the first from replaced by to; fails when
    /// from is not there.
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
