#pragma once
// Selections of a stretch of the page rather than a caret or an element:
// between two byte offsets of the file, or an occurrence of a word in the
// page's text; and a new element put around such a range (a link, an
// emphasis, a font...) for its dialog, taken out again when the dialog is
// not accepted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dom/Range.h"

class CHisHTMLDocUtil;
class Document;
class Element;

namespace eAttr::Ai {
class BookshopIF;
}

namespace zelattr {

/// The range between two byte offsets of the page as loaded (start before
/// end). False with a message when an end falls inside a tag, a comment, a
/// character reference or a character, or past the end of the page.
bool rangeAtByteOffsets(Document& doc, std::size_t start, std::size_t end, dom::Range& range, std::string& error);

/// One occurrence of a word in the page's text.
struct TextMatch {
    dom::Range range;  ///< in one text, in character offsets of its source
    std::size_t startByte = 0, endByte = 0;  ///< where it stands in the page as loaded
};

/// The occurrences of word in the text of the page as loaded, in page
/// order, one after the other (not overlapping). The text is that of the
/// page's text nodes outside the head, scripts, styles and text areas,
/// with character references resolved ("&amp;" is "&"); a run of white
/// space in word matches any run of white space. A word does not match
/// across tags.
std::vector<TextMatch> findText(Document& doc, std::wstring_view word);

/// The range with its ends moved out of the edges of texts and elements
/// (never across any text) until both stand in the same parent, so that
/// what lies between them is a run of that parent's children, with maybe
/// part of a text at either end. False when an end lies inside an element
/// (or a text) that the other end is outside of; startStuck then tells
/// whether it is the start.
bool liftRange(const dom::Range& range, dom::Range& lifted, bool* startStuck = nullptr);

/// What a range designates for the attribute dialog: the node it covers
/// exactly, else the element that holds it. Null when it holds nothing.
Node* rangeTarget(const dom::Range& range);

/// The element kind that --wrap takes for a tag name (any case); 0 when
/// the tag is not one that can wrap a stretch of text.
int wrapKindOf(std::string_view tag);
/// The tag names --wrap takes, for messages and help.
std::string wrapTagNames();

/// What a wrap needs to know about the page and the range.
struct WrapRequest {
    dom::Range range;  ///< not collapsed
    std::size_t startByte = 0, endByte = 0;  ///< the range in the page as loaded
    bool haveBytes = false;  ///< startByte and endByte are known
    int kind = 0;
};

/// A new element put into the page for a dialog. Unless kept, takeOut
/// removes it again: a wrapper gives its content back to its place, with
/// the texts it split joined again, so the page is as it was.
class PlacedElement {
public:
    Element* element() const { return element_; }
    explicit operator bool() const { return element_ != nullptr; }
    enum Outcome { Done, BadRange, Refused };
    /// Wraps request.range in a new element of request.kind through the
    /// Bookshop (makeElementRange, insertElement), as the host does for a
    /// selection. Refused with a message, the page unchanged, when the
    /// document type has no such tag, the range crosses the edge of an
    /// element, the new element cannot hold what the range holds or stand
    /// where it is, or the page would change anywhere but at the two new
    /// tags. A new RUBY gets the range's content as its base (RB). BadRange
    /// when the range is at fault (it crosses an element's edge, holds no
    /// text), Refused for the rest.
    Outcome wrap(Document& doc, eAttr::Ai::BookshopIF& shop, const CHisHTMLDocUtil* docUtil, const WrapRequest& request,
              std::string& error);
    /// Takes an element inserted at a caret; takeOut deletes it.
    void inserted(Element* element);
    /// Takes the element out of the page again (nothing when there is none).
    void takeOut();
    /// The element stays: takeOut does nothing from now on.
    void keep() {
        element_ = nullptr;
        splits_.clear();
    }

private:
    /// A text split for the wrap, and its source before the split.
    struct Split {
        Node* head;
        Node* tail;
        std::uint32_t off, len;
        std::uint16_t bits;
    };
    void joinSplits();

    Element* element_ = nullptr;
    bool wraps_ = false;
    std::vector<Split> splits_;
};

}  // namespace zelattr
