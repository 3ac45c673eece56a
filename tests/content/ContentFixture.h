#pragma once
// Pages and list controls for the content tests.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/dom/HostDocument.h"
#include "platform/services/CZelObjListCtrl.h"
#include "tests/domutil/PageFixture.h"

namespace zeltest {

/// A fixture file of tests/data/content.
inline std::string contentData(const std::string& name) {
    std::ifstream in(std::string(ZEL_TEST_DATA_DIR) + "/content/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

/// The changes recorded in page's document since it was loaded.
inline const std::vector<host::DocumentChange>& changesOf(const Page& page) {
    return static_cast<host::HostDocument&>(*page.doc).changes();
}

/// A list control with columns, outside any dialog (no notifications).
struct TestList : CZelObjListCtrl {
    explicit TestList(int columns = 2) {
        for (int c = 0; c < columns; ++c)
            InsertColumn(c, L"", LVCFMT_LEFT, 100);
    }
    /// Each row's texts joined by "|".
    std::vector<std::wstring> rows() const {
        std::vector<std::wstring> out;
        for (int r = 0; r < GetItemCount(); ++r) {
            std::wstring row;
            for (size_t c = 0; c < columns().size(); ++c)
                row += (c ? L"|" : L"") + GetItemText(r, static_cast<int>(c)).str();
            out.push_back(row);
        }
        return out;
    }
    bool selected(int row) const { return GetItemState(row, LVIS_SELECTED) != 0; }
    bool focused(int row) const { return GetItemState(row, LVIS_FOCUSED) != 0; }
};

}  // namespace zeltest
