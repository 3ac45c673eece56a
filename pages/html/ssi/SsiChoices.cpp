/*
 * Builds the combo-box choice lists of the echo and config pages from a product format file.
 * loadSsiChoices always appends the free-text entry first. It then reads the whole file as UTF-8
 * and passes its text to parseSsiChoices. That function parses the text into a throwaway DOM
 * document and walks the echodef or timefmt children of its first ssifmt root. Each time format is
 * labelled by formatting the current local time with wcsftime, under the user's time locale when
 * the entry says local="true" and under an English or C locale otherwise; the TimeLocale guard
 * puts the user's locale back when parsing ends.
 */
#include "pages/html/ssi/SsiChoices.h"

#include <clocale>
#include <ctime>
#include <cwchar>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/dom/CharacterData.h"
#include "platform/dom/DOMImpl.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/services/CZekCommon.h"
#include "resources/ids/ssi.h"

namespace {

// Folder number passed to CZekCommon::getProductFilePath to find both format files.
constexpr int kSsiFolder = 26;

/// name as written or with the "zel:" prefix.
bool isNamed(const Element* el, const wchar_t* name) {
    // The comparison is case-sensitive, so "ECHODEF" does not match "echodef".
    std::wstring tag = el->getTagName();
    return tag == name || tag == std::wstring(L"zel:") + name;
}

// Looks at direct children of parent only, in document order. A null parent, as when the text has
// no ssifmt root, gives an empty list, so nothing is added.
std::vector<Element*> childElements(const Node* parent, const wchar_t* name) {
    std::vector<Element*> out;
    for (Node* n = parent ? parent->getFirstChild() : nullptr; n; n = n->getNextSibling())
        if (n->getNodeType() == Node::ELEMENT_NODE && isNamed(static_cast<Element*>(n), name))
            out.push_back(static_cast<Element*>(n));
    return out;
}

/// The text of el's first child when that child is a text node.
std::wstring firstText(const Element* el) {
    // Only the first child counts: an entry whose text comes after a comment or a nested element
    // yields an empty string, and the caller skips it.
    Node* first = el->getFirstChild();
    if (!first || first->getNodeType() != Node::TEXT_NODE)
        return {};
    return static_cast<Text*>(first)->getText();
}

/// Switches the time locale for the time-format samples and puts the
/// user's back when it goes.
class TimeLocale {
public:
    // The destructor restores, so every way out of parseSsiChoices gives the user's locale back.
    ~TimeLocale() { restore(); }

    void useEnglish() {
        if (switched_)
            return;
        // The current locale is saved only on the first switch after a restore; a second call
        // while switched keeps the name saved first rather than saving the English one.
        if (const char* now = std::setlocale(LC_TIME, nullptr); now && *now)
            saved_ = now;
        // "English" names no locale here; the C locale's names are English.
        if (!std::setlocale(LC_TIME, "en_US.UTF-8"))
            std::setlocale(LC_TIME, "C");
        switched_ = true;
    }
    // Clearing switched_ lets a later useEnglish save and switch again, so entries can alternate
    // between local and English formatting.
    void restore() {
        if (!saved_.empty())
            std::setlocale(LC_TIME, saved_.c_str());
        saved_.clear();
        switched_ = false;
    }

private:
    std::string saved_;
    bool switched_ = false;
};

}  // namespace

void parseSsiChoices(SsiFormatFile file, const CString& text, std::vector<SsiChoice>& list) {
    Document* doc = DOMImpl::createDocument(L"ssifmt");
    if (!doc)
        return;
    doc->createNodes(text.GetString(), text.GetLength(), nullptr, false);
    // Only the first ssifmt element at the document's top level is read; any further roots are
    // ignored.
    std::vector<Element*> roots = childElements(doc, L"ssifmt");
    Element* root = roots.empty() ? nullptr : roots.front();
    if (file == SsiFormatFile::kEchoVariables) {
        for (Element* entry : childElements(root, L"echodef")) {
            std::wstring variable = entry->getAttribute(L"variable");
            std::wstring label = firstText(entry);
            // Entries that lack either the variable attribute or a label are dropped.
            if (!variable.empty() && !label.empty())
                list.push_back({CString(label), CString(variable)});
        }
    } else {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        // One timestamp is taken before the loop, so every sample shows the same moment.
        localtime_r(&now, &local);
        TimeLocale locale;
        for (Element* entry : childElements(root, L"timefmt")) {
            std::wstring format = firstText(entry);
            if (format.empty())
                continue;
            // Any value other than exactly "true" counts as English.
            if (entry->getAttribute(L"local") == L"true")
                locale.restore();
            else
                locale.useEnglish();
            wchar_t sample[521] = {};
            // At most 520 characters are written, so the array's last slot stays zero. wcsftime
            // returns 0 when the result is empty or would not fit, and in that case the label
            // falls back to the format.
            size_t n = std::wcsftime(sample, 520, format.c_str(), &local);
            // A format that gives nothing to show is shown as written.
            CString label = n ? CString(sample) : CString(format);
            list.push_back({label, CString(format)});
        }
    }
    // The document is freed once every entry has been built.
    DOM::getDOM()->deleteDocument(doc);
}

void loadSsiChoices(SsiFormatFile file, std::vector<SsiChoice>& list) {
    CString freeText;
    freeText.LoadString(IDS_SSI_FREE_TEXT);
    list.push_back({freeText, CString()});
    const wchar_t* name = file == SsiFormatFile::kEchoVariables ? L"echodef.ssf" : L"timefmt.ssf";
    // An empty path ends loading with only the free-text entry in the list.
    CString path = CZekCommon::getProductFilePath(kSsiFolder, name, 0);
    if (path.IsEmpty())
        return;
    // The file is opened in binary mode, so its bytes reach fromUtf8 unchanged.
    std::ifstream in(path.toUtf8(), std::ios::binary);
    if (!in)
        return;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A read failure leaves only the free-text entry. An empty file gets through and parses to no
    // entries.
    if (in.bad())
        return;
    parseSsiChoices(file, CString::fromUtf8(bytes.str()), list);
}
