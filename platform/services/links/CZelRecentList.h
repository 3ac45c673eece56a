#pragma once
// A recent list of the host's parameters: texts the user entered, the most
// recent first, kept between sessions in the application-data folder.

#include <vector>

#include "toolkit/CString.h"

class CZelRecentList {
public:
    /// The list of the mail link page's addresses.
    static constexpr const wchar_t* kMailAddresses = L"mail-addresses";

    /// The list named name (letters, digits and "-" only), at most max entries.
    explicit CZelRecentList(const CString& name, int max = 20) : name_(name), max_(max) {}

    /// Reads the entries, most recent first. False (entries empty) when the
    /// list is empty or cannot be read.
    bool ReadList(std::vector<CString>& entries) const;
    /// Puts text first (it leaves its old place; the oldest entries beyond
    /// the maximum go) and saves the list; with atEnd, text goes last
    /// instead when it is new. An empty text or a text with a line break is
    /// not kept. False when the list cannot be saved.
    bool Add(const CString& text, bool atEnd);

    const CString& name() const { return name_; }

private:
    CString name_;
    int max_;
};
