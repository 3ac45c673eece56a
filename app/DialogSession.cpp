/*
 * Turns the command-line page and selection arguments into an open attribute dialog.
 * takeSessionArgs splits the arguments into the page, the selection requests, the wrap and line
 * options and the host settings. resolveSelection maps a request onto a target node and caret in
 * the loaded document, by selector, byte offset, line and column, range, text search or node
 * number. DialogSession loads the page and builds the services, adapter and bookshop in open,
 * which must come before openBook or the run methods. An element placed for --wrap or a new ruby
 * is kept only when its sheet is accepted; closeBook takes it out otherwise.
 */
#include "app/DialogSession.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/CaretLocation.h"
#include "app/CommandTable.h"
#include "app/PageFile.h"
#include "app/CellRange.h"
#include "app/SimpleSelector.h"
#include "app/TextSelection.h"
#include "entry/Bookshop.h"
#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "host/domutil/DocumentContext.h"
#include "host/links/FramesetManager.h"
#include "host/services/ContentServices.h"
#include "host/services/HostFiles.h"
#include "platform/dom/CharacterData.h"
#include "platform/dom/ElementKind.h"

namespace zelattr {
namespace {

// Accepts only a whole, non-empty, unsigned decimal with no sign, spaces or trailing text; a value
// too large for size_t fails.
bool parseSize(std::string_view text, std::size_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool parseAt(const std::string& text, SelectionRequest& request, std::string& error) {
    if (auto colon = text.find(':'); colon != std::string::npos) {
        request.kind = SelectionRequest::LineColumn;
        if (parseSize(std::string_view(text).substr(0, colon), request.line) &&
            parseSize(std::string_view(text).substr(colon + 1), request.column) && request.line > 0 && request.column > 0)
            return true;
        error = "--at takes a byte offset or LINE:COL (from 1), not '" + text + "'";
        return false;
    }
    request.kind = SelectionRequest::Offset;
    if (parseSize(text, request.offset))
        return true;
    error = "--at takes a byte offset or LINE:COL, not '" + text + "'";
    return false;
}

bool parseRange(const std::string& text, SelectionRequest& request, std::string& error) {
    const std::string usage = "--range takes START-END: byte offsets or LINE:COL-LINE:COL, not '" + text + "'";
    // The text is split at its first '-', and both ends must be of the same kind: '10-20' is an
    // offset range and '3:1-3:9' a line-column range, while '10-3:9' fails.
    std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        error = usage;
        return false;
    }
    SelectionRequest start, end;
    // The messages for each end are dropped in favour of one usage message for the whole range.
    std::string ignored;
    if (!parseAt(text.substr(0, dash), start, ignored) || !parseAt(text.substr(dash + 1), end, ignored) ||
        start.kind != end.kind) {
        error = usage;
        return false;
    }
    if (start.kind == SelectionRequest::Offset) {
        request.kind = SelectionRequest::OffsetRange;
        request.offset = start.offset;
        request.offsetEnd = end.offset;
    } else {
        request.kind = SelectionRequest::LineColumnRange;
        request.line = start.line;
        request.column = start.column;
        request.lineEnd = end.line;
        request.columnEnd = end.column;
    }
    return true;
}

bool isFrameKind(const Node* node) {
    if (!node || node->getNodeType() != Node::ELEMENT_NODE)
        return false;
    int kind = static_cast<const Element*>(node)->getElementID();
    return kind == ElementKind::FRAME || kind == ElementKind::FRAMESET;
}

std::string describeCount(std::size_t n) { return std::to_string(n) + (n == 1 ? " element" : " elements"); }

// rangeTarget picks the node the dialog edits, and the byte ends are kept for the WrapRequest that
// placeElement builds.
bool resolveRange(Document& doc, std::size_t start, std::size_t end, ResolvedSelection& out, std::string& error) {
    dom::Range range;
    if (!rangeAtByteOffsets(doc, start, end, range, error))
        return false;
    out.target = rangeTarget(range);
    if (!out.target) {
        error = "nothing to edit in the range " + std::to_string(start) + "-" + std::to_string(end);
        return false;
    }
    out.caret = range;
    out.startByte = start;
    out.endByte = end;
    out.haveBytes = true;
    return true;
}

bool resolveText(Document& doc, std::string_view bytes, const std::string& encoding, const SelectionRequest& request,
                 ResolvedSelection& out, std::string& error) {
    std::wstring word = CString::fromUtf8(request.text).str();
    // A word made only of spaces, tabs or line breaks is refused before any search.
    if (word.find_first_not_of(L" \t\r\n") == std::wstring::npos) {
        error = "--text needs a word to look for";
        return false;
    }
    std::vector<TextMatch> found = findText(doc, word);
    // nth counts from 1, so fewer matches than nth name none. For example, with 3 matches and
    // --nth 5 the message lists the places of the first ten at most, as LINE:COL.
    if (found.size() < request.nth) {
        const std::string quoted = "'" + request.text + "'";
        if (found.empty()) {
            error = "the page's text has no " + quoted + " (a word is looked for in one text at a time, not across " +
                    "tags)";
            return false;
        }
        // Where they are, so the right one can be named.
        std::string places;
        for (std::size_t i = 0; i < found.size() && i < 10; ++i) {
            std::size_t line = 0, column = 0;
            lineColumnOf(bytes, encoding, found[i].startByte, line, column);
            places += (i ? ", " : "") + std::to_string(line) + ":" + std::to_string(column);
        }
        if (found.size() > 10)
            places += ", ...";
        error = "the page's text has " + std::to_string(found.size()) +
                (found.size() == 1 ? " occurrence" : " occurrences") + " of " + quoted + " (at " + places +
                "); --nth " + std::to_string(request.nth) + " names none";
        return false;
    }
    // The chosen match is found[nth - 1], since --nth 1 names the first.
    const TextMatch& m = found[request.nth - 1];
    out.target = rangeTarget(m.range);
    if (!out.target) {
        error = "nothing to edit around " + request.text;
        return false;
    }
    out.caret = m.range;
    out.startByte = m.startByte;
    out.endByte = m.endByte;
    out.haveBytes = true;
    return true;
}

}  // namespace

// Steps in page order: the first child, or else the next sibling of the node or of its nearest
// ancestor that has one. Climbing back to the document itself means the end of the page.
Node* nextInPageOrder(Document& doc, Node* node) {
    if (Node* child = node->getFirstChild())
        return child;
    while (node && !node->getNextSibling()) {
        node = node->getParentNode();
        if (node == &doc)
            return nullptr;
    }
    return node ? node->getNextSibling() : nullptr;
}

// Counts from 0 in page order, starting at the document's first child; an n past the last node
// gives null.
Node* nodeNumber(Document& doc, std::size_t n) {
    Node* node = doc.getFirstChild();
    for (std::size_t i = 0; node && i < n; ++i)
        node = nextInPageOrder(doc, node);
    return node;
}

// Reads the file as raw bytes; in.bad() after the copy signals a read error, while an empty file
// still succeeds with empty bytes.
bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return false;
    bytes = text.str();
    return true;
}

const char* sessionArgsHelp() {
    return "the page and the selection:\n"
           "  PAGE               the page file\n"
           "  --at OFFSET        the caret at a byte offset of the file\n"
           "  --at LINE:COL      the caret before column COL of line LINE (from 1)\n"
           "  --select SELECTOR  an element, by a selector close to CSS: tag, #id, .class, [attr],\n"
           "                     [attr=value], [attr^=value], :not(...), :nth(N); a space between steps\n"
           "                     for a descendant, > for a child (\"ul#menu > li a[href^=http]\");\n"
           "                     several cells of one table select the cells from the first to the last\n"
           "  --range START-END  the stretch between two byte offsets of the file (END not included)\n"
           "  --range L:C-L:C    the same between two carets given as for --at LINE:COL\n"
           "  --text WORD        the first occurrence of WORD (UTF-8) in the page's text (not in tags,\n"
           "                     comments, scripts or the head; references such as &amp; read as what\n"
           "                     they stand for; white space matches any white space; not across tags)\n"
           "  --nth N            with --text: the N-th occurrence instead (from 1)\n"
           "  --line             the line book of the selection\n"
           "  --wrap TAG         put a new TAG element around the range (--range, --text or --select)\n"
           "                     and open its sheet; unless its OK is accepted the page stays as it was.\n"
           "                     TAG: a, b, i, u, s, strike, tt, sub, sup, blink, font, big, small, em,\n"
           "                     strong, cite, code, dfn, kbd, samp, var, abbr, acronym, q, ins, del,\n"
           "                     bdo, span, ruby\n"
           "host settings:\n"
           "  --settings FILE, --mode X, --ezweb, --alternate, --jsp X, --jsp-version X,\n"
           "  --mobile-web, --option KEY=VALUE\n";
}

// Takes the page, the selection, --wrap, --line and the host settings out of args and leaves every
// other argument in args for the command. The settings flags are collected and handed to
// applySettingsFlags in one call after the loop.
bool takeSessionArgs(std::vector<std::string>& args, SessionArgs& out, std::string& error) {
    // The host's settings flags, and whether each takes a value. Only these
    // go to the settings: the commands have flags of their own (edit's --set).
    static const std::pair<const char*, bool> kSettingsFlags[] = {
        {"--settings", true}, {"--mode", true},       {"--jsp", true},         {"--jsp-version", true},
        {"--ezweb", false},   {"--alternate", false}, {"--mobile-web", false},
    };
    std::vector<std::string> settingsArgs;
    std::vector<std::string> rest;
    bool haveAt = false;
    bool haveNth = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        // A flag written as --mode=X matches by its part before '=', and flag then differs from a,
        // so no separate value is taken.
        std::string flag = a.substr(0, a.find('='));
        const std::pair<const char*, bool>* setting = nullptr;
        for (const auto& s : kSettingsFlags)
            if (flag == s.first)
                setting = &s;
        if (setting) {
            settingsArgs.push_back(a);
            if (setting->second && flag == a) {
                if (!value(v))
                    return false;
                settingsArgs.push_back(v);
            }
        } else if (a == "--at" || a == "--select" || a == "--range" || a == "--text") {
            // A second selection flag is an error unless the command allows manyTargets; in that
            // case each extra request goes to out.more.
            if (haveAt && !out.manyTargets) {
                error = "give one selection (--at, --select, --range or --text)";
                return false;
            }
            SelectionRequest& request = haveAt ? out.more.emplace_back() : out.at;
            haveAt = true;
            if (!value(v))
                return false;
            if (a == "--select") {
                request.kind = SelectionRequest::Selector;
                request.selector = v;
            } else if (a == "--text") {
                request.kind = SelectionRequest::Text;
                request.text = v;
            } else if (a == "--range") {
                if (!parseRange(v, request, error))
                    return false;
            } else if (!parseAt(v, request, error)) {
                return false;
            }
        } else if (a == "--nth") {
            if (!value(v))
                return false;
            // --nth counts occurrences of the --text just before it.
            SelectionRequest& last = out.more.empty() ? out.at : out.more.back();
            if (!parseSize(v, last.nth) || last.nth == 0) {
                error = "--nth takes a number from 1, not '" + v + "'";
                return false;
            }
            haveNth = true;
        } else if (a == "--wrap") {
            if (!value(v))
                return false;
            out.wrapKind = wrapKindOf(v);
            if (!out.wrapKind) {
                error = "--wrap takes one of " + wrapTagNames() + "; not '" + v + "'";
                return false;
            }
        } else if (a == "--line") {
            out.lineBook = true;
        } else if (a == "--option") {
            // Host options go to the settings as their --set KEY=VALUE.
            if (!value(v))
                return false;
            settingsArgs.push_back("--set");
            settingsArgs.push_back(v);
        } else if (out.page.empty() && a.rfind("-", 0) != 0) {
            out.page = a;
        } else {
            rest.push_back(a);
        }
    }
    // Any entry still in settingsArgs after applySettingsFlags is reported as an unknown argument.
    if (!host::applySettingsFlags(settingsArgs, out.settings, &error))
        return false;
    if (!settingsArgs.empty()) {
        error = "unknown argument '" + settingsArgs.front() + "'";
        return false;
    }
    args = rest;
    if (out.page.empty()) {
        error = "no page given";
        return false;
    }
    if (out.at.kind == SelectionRequest::None) {
        error = "no selection given (--at OFFSET, --at LINE:COL, --select SELECTOR, --range START-END or --text WORD)";
        return false;
    }
    // Only out.at is checked here, so an --nth following an extra selection in out.more is not
    // rejected by this test.
    if (haveNth && out.at.kind != SelectionRequest::Text) {
        error = "--nth goes with --text";
        return false;
    }
    if (out.wrapKind && out.lineBook) {
        error = "--wrap opens the new element's own sheet: leave out --line";
        return false;
    }
    return true;
}

bool resolveSelection(Document& doc, std::string_view bytes, const std::string& encoding, const SelectionRequest& request,
                      ResolvedSelection& out, std::string& error) {
    // out is reset first, so no field from an earlier selection survives, whether this one
    // succeeds or fails.
    out = ResolvedSelection();
    std::size_t offset = 0;
    switch (request.kind) {
    case SelectionRequest::None: error = "no selection given"; return false;
    case SelectionRequest::Selector: {
        std::vector<Element*> found;
        if (!selectElements(doc, request.selector, false, found, error))
            return false;
        // Several cells of one table become a cell range before the one-match rule applies.
        if (selectCellRange(found, out.target, out.caret))
            return true;
        if (found.size() != 1) {
            error = "the selector '" + request.selector + "' matches " + describeCount(found.size()) +
                    (found.empty() ? "" : "; narrow it with #id, .class, [attr=value] or :nth(N)");
            return false;
        }
        out.target = found.front();
        out.caret = dom::Range(out.target, 0);
        return true;
    }
    case SelectionRequest::LineColumn: {
        if (!byteOffsetOf(bytes, encoding, request.line, request.column, offset)) {
            error = "the page has no line " + std::to_string(request.line) + " column " + std::to_string(request.column);
            return false;
        }
        break;
    }
    case SelectionRequest::Offset: offset = request.offset; break;
    case SelectionRequest::OffsetRange:
    case SelectionRequest::LineColumnRange: {
        std::size_t start = request.offset, end = request.offsetEnd;
        if (request.kind == SelectionRequest::LineColumnRange) {
            if (!byteOffsetOf(bytes, encoding, request.line, request.column, start)) {
                error = "the page has no line " + std::to_string(request.line) + " column " +
                        std::to_string(request.column);
                return false;
            }
            if (!byteOffsetOf(bytes, encoding, request.lineEnd, request.columnEnd, end)) {
                error = "the page has no line " + std::to_string(request.lineEnd) + " column " +
                        std::to_string(request.columnEnd);
                return false;
            }
        }
        // The ends are compared as byte offsets after any conversion from line and column.
        if (end < start) {
            error = "the range ends before it starts";
            return false;
        }
        if (end > start)
            return resolveRange(doc, start, end, out, error);
        // An empty range such as 40-40 is treated like --at 40.
        offset = start;  // an empty range is a caret
        break;
    }
    case SelectionRequest::Text: return resolveText(doc, bytes, encoding, request, out, error);
    case SelectionRequest::NodeNumber: {
        out.target = nodeNumber(doc, request.node);
        if (!out.target) {
            error = "the page has no node " + std::to_string(request.node);
            return false;
        }
        out.caret = dom::Range(out.target, 0);
        return true;
    }
    }
    // Every case that did not return has left a byte offset in offset, and the caret comes from
    // nodeAtByteOffset.
    Node* node = nodeAtByteOffset(doc, offset, out.caret);
    if (!node) {
        error = "offset " + std::to_string(offset) + " is outside the page's content";
        return false;
    }
    // A caret in a text edits the element the text is in.
    int type = node->getNodeType();
    // A doctype also gives way to its parent; after this step only an element, a comment or a
    // processing instruction is accepted as a target.
    if (type == Node::TEXT_NODE || type == Node::CDATA_SECTION_NODE || type == Node::DOCUMENT_TYPE_NODE)
        node = node->getParentNode();
    if (!node || (node->getNodeType() != Node::ELEMENT_NODE && node->getNodeType() != Node::COMMENT_NODE &&
                  node->getNodeType() != Node::PROCESSING_INSTRUCTION_NODE)) {
        error = "nothing to edit at offset " + std::to_string(offset);
        return false;
    }
    out.target = node;
    return true;
}

DialogSession::DialogSession() = default;

// The bookshop goes before the service that created it, and the document's location and
// registration are dropped only after both are gone.
DialogSession::~DialogSession() {
    shop_.reset();  // deletes the adapter, which lets go of the document
    service_.reset();
    if (page_.doc) {
        host::forgetDocumentLocation(page_.doc.get());
        host::forgetDocument(page_.doc.get());
    }
}

// Loads the page, records its encoding and location, and builds the services, the adapter and the
// frameset manager. The adapter is then handed to the new bookshop through release, so adapter_
// stays valid only as long as shop_ lives.
bool DialogSession::open(const SessionArgs& args, std::string& error) {
    args_ = args;
    if (!loadPageFile(args.page, page_, error))
        return false;
    encoding_ = page_.report.encoding;
    host::setDocumentLocation(page_.doc.get(), args.page);
    services_ = std::make_unique<host::HostServices>(args_.settings);
    content_ = std::make_unique<host::ContentServices>();
    service_ = ZelOppUtil::getOppIF();
    // A failure here leaves the page loaded; the destructor still forgets its location and
    // registration.
    if (!service_) {
        error = "out of memory";
        return false;
    }
    auto adapter = std::make_unique<host::HostAdapter>(page_.doc.get(), services_->settings());
    adapter_ = adapter.get();
    frames_ = host::FramesetManager::find(page_.doc.get(), args.page, services_->settings().option("frameset"));
    adapter_->setFrameManager(frames_.get());
    shop_ = service_->createBookshop(adapter.release(), true);
    return true;
}

std::unique_ptr<eAttr::Ai::BookCore> DialogSession::openBook(std::string& error, bool& badSelection) {
    // badSelection true means the request could not be resolved; a null book with badSelection
    // false means there is no dialog for the selection.
    badSelection = !resolveSelection(*page_.doc, page_.bytes, encoding_, args_.at, selection_, error);
    if (badSelection)
        return nullptr;
    return openBookAt(selection_, error, &badSelection);
}

std::unique_ptr<eAttr::Ai::BookCore> DialogSession::openBookAt(const ResolvedSelection& selection, std::string& error,
                                                               bool* badSelection) {
    // The selection is stored and pushed to the document before any book opens, and any earlier
    // acceptance is cleared.
    selection_ = selection;
    host::setSelection(page_.doc.get(), selection_.caret);
    placedAccepted_ = false;
    if (args_.wrapKind) {
        bool badPlace = false;
        auto book = openWrapBook(error, badPlace);
        if (badSelection)
            *badSelection = badPlace;
        return book;
    }
    Node* target = selection_.target;
    // The HTMLRange pairs a point at the target's start with the resolved caret.
    eAttr::HTMLRange range(dom::Range(target, 0), selection_.caret, 0);
    std::unique_ptr<eAttr::Ai::BookCore> book;
    const char* what = "the selection";
    // Comments and processing instructions get their own books, and a FRAME or FRAMESET gets the
    // frame line book even when --line was given.
    switch (target->getNodeType()) {
    case Node::COMMENT_NODE:
        book = shop_->openCommentBook(range);
        what = "the comment";
        break;
    case Node::PROCESSING_INSTRUCTION_NODE:
        book = shop_->openProcessingInstructionBook(range);
        what = "the processing instruction";
        break;
    default:
        if (isFrameKind(target)) {
            book = shop_->openFrameLineBook(range, adapter_->getFrameManager());
            what = "the frame";
        } else if (args_.lineBook) {
            book = shop_->openBodyLineBook(range, adapter_->getFrameManager());
            what = "the selection line";
        } else {
            book = shop_->openBookForSelection(range, adapter_->getFrameManager(), false);
        }
    }
    if (!book)
        error = std::string("no attribute dialog for ") + what;
    return book;
}

std::unique_ptr<eAttr::Ai::BookCore> DialogSession::openWrapBook(std::string& error, bool& badSelection) {
    // A selected element is wrapped whole.
    Node* target = selection_.target;
    // Only a selector or node-number target lacks bytes here. It becomes the range from before to
    // after the element in its parent, so a third child gives (parent,2)-(parent,3).
    if (!selection_.haveBytes && target && target->getParentNode() &&
        (args_.at.kind == SelectionRequest::Selector || args_.at.kind == SelectionRequest::NodeNumber)) {
        int index = 0;
        for (Node* n = target->getPreviousSibling(); n; n = n->getPreviousSibling())
            ++index;
        selection_.caret = dom::Range(target->getParentNode(), index, target->getParentNode(), index + 1);
        selection_.haveBytes = true;  // the wrap finds the element's bytes
    }
    if (!placeElement(args_.wrapKind, false, error, badSelection))
        return nullptr;
    Element* el = placed_.element();
    eAttr::HTMLRange range(dom::Range(el, 0), dom::Range(el, 0), 0);
    std::unique_ptr<eAttr::Ai::BookCore> book;
    // A new RUBY opens the new-ruby book; any other kind opens the ordinary book for a selection
    // on the new element.
    if (args_.wrapKind == ElementKind::RUBY)
        book = shop_->openNewRubyBook(range, nullptr);
    else
        book = shop_->openBookForSelection(range, adapter_->getFrameManager(), false);
    if (!book) {
        // Without a book, the new element is taken out at once, so the page stays as it was.
        placed_.takeOut();
        error = "no attribute dialog for the new element";
    }
    return book;
}

// A collapsed caret leads to an insertion only when atCaret allows it, as for a new ruby, since
// --wrap needs a non-empty range. A non-empty range is wrapped through PlacedElement, whose
// BadRange result is reported as a bad selection.
bool DialogSession::placeElement(int kind, bool atCaret, std::string& error, bool& badSelection) {
    badSelection = false;
    const dom::Range& at = selection_.caret;
    if (at.isCollapsed()) {
        if (!atCaret) {
            badSelection = true;
            error = "--wrap needs a range to wrap: --range START-END, --text WORD or --select SELECTOR";
            return false;
        }
        DomUtBase* util = adapter_->getDomUtBase();
        Element* el =
            util ? util->insertElement(at.getStartContainer(), at.getStartOffset(), 0, kind, false, false) : nullptr;
        if (!el) {
            error = kind == ElementKind::RUBY ? "a ruby cannot be put at the caret"
                                              : "the new element cannot be put at the caret";
            return false;
        }
        placed_.inserted(el);
        return true;
    }
    WrapRequest request;
    request.range = at;
    request.startByte = selection_.startByte;
    request.endByte = selection_.endByte;
    request.haveBytes = selection_.haveBytes;
    request.kind = kind;
    PlacedElement::Outcome outcome = placed_.wrap(*page_.doc, *shop_, adapter_->getDocUtil(), request, error);
    badSelection = outcome == PlacedElement::BadRange;
    return outcome == PlacedElement::Done;
}

// Returns true once the dialog has run, with accepted holding its answer; false means no dialog
// was shown.
bool DialogSession::runNewInlineFrame(zel::ModalDriver& driver, bool& accepted, std::string& error,
                                     bool& badSelection) {
    accepted = false;
    badSelection = !resolveSelection(*page_.doc, page_.bytes, encoding_, args_.at, selection_, error);
    if (badSelection)
        return false;
    // Only a caret is accepted here, so the frame is inserted at the caret's container and offset.
    if (!selection_.caret.isCollapsed()) {
        badSelection = true;
        error = "an inline frame goes at a caret (--at), not around a range";
        return false;
    }
    host::setSelection(page_.doc.get(), selection_.caret);
    DomUtBase* util = adapter_->getDomUtBase();
    Element* frame = util ? util->insertElement(selection_.caret.getStartContainer(), selection_.caret.getStartOffset(),
                                                0, ElementKind::IFRAME, false, false)
                          : nullptr;
    if (!frame) {
        error = "an inline frame cannot be put at the caret";
        return false;
    }
    auto* shop = dynamic_cast<eAttr::Ai::Bookshop*>(shop_.get());
    eAttr::HTMLRange range(dom::Range(frame, 0), selection_.caret, 0);
    // The scope makes driver answer the inline frame dialog and ends when this method returns.
    zel::ModalDriverScope scope(&driver);
    accepted = service_->editNewInlineFrame(shop, range, frame, nullptr);
    return true;
}

bool DialogSession::runNewRuby(zel::ModalDriver& driver, bool& accepted, std::string& error, bool& badSelection) {
    accepted = false;
    badSelection = !resolveSelection(*page_.doc, page_.bytes, encoding_, args_.at, selection_, error);
    if (badSelection)
        return false;
    host::setSelection(page_.doc.get(), selection_.caret);
    placedAccepted_ = false;
    // Whether there was a range is read before placeElement, which turns the range into the new
    // ruby.
    bool around = !selection_.caret.isCollapsed();
    if (!placeElement(ElementKind::RUBY, true, error, badSelection))
        return false;
    Element* ruby = placed_.element();
    // Around a range, the book's range is collapsed at the ruby's start; at a caret, it keeps the
    // caret as its other end.
    eAttr::HTMLRange range(dom::Range(ruby, 0), around ? dom::Range(ruby, 0) : selection_.caret, 0);
    std::unique_ptr<eAttr::Ai::BookCore> book = shop_->openNewRubyBook(range, nullptr);
    if (book)
        accepted = runBook(std::move(book), driver);
    else
        placed_.takeOut();
    return true;
}

// Deletes the book through the bookshop first; then the placed element is kept only when runBook
// recorded an accepted sheet. The flag is cleared again so that the next book starts unaccepted.
void DialogSession::closeBook(std::unique_ptr<eAttr::Ai::BookCore> book) {
    shop_->deleteBook(std::move(book));
    // Whatever kept the sheet from being accepted undoes the insertion.
    if (placedAccepted_)
        placed_.keep();
    else
        placed_.takeOut();
    placedAccepted_ = false;
}

bool DialogSession::runBook(std::unique_ptr<eAttr::Ai::BookCore> book, zel::ModalDriver& driver) {
    bool accepted = false;
    {
        // The modal scope closes before closeBook, so the deletion runs without the driver.
        zel::ModalDriverScope scope(&driver);
        accepted = book->run(nullptr);
    }
    placedAccepted_ = accepted;
    closeBook(std::move(book));
    return accepted;
}

// Exit codes: kExitFailure when the page or services cannot be set up, kExitUsage for a selection
// that cannot be resolved or placed, and kExitNoBook when no dialog fits the selection.
int openSessionBook(const char* command, const SessionArgs& args, DialogSession& session,
                    std::unique_ptr<eAttr::Ai::BookCore>& book) {
    std::string error;
    if (!session.open(args, error)) {
        std::fprintf(stderr, "zelattr %s: %s\n", command, error.c_str());
        return kExitFailure;
    }
    bool badSelection = false;
    book = session.openBook(error, badSelection);
    if (!book) {
        std::fprintf(stderr, "zelattr %s: %s\n", command, error.c_str());
        return badSelection ? kExitUsage : kExitNoBook;
    }
    return kExitOk;
}

}  // namespace zelattr
