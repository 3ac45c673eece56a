#pragma once
// What `zelattr show` and `zelattr edit` share: their arguments, the page
// they open, the selection they resolve and the book they open for it.
//
//   PAGE                  the page file
//   --at OFFSET           the caret at a byte offset of the file
//   --at LINE:COL         the caret before column COL of line LINE (from 1;
//                         columns count characters)
//   --range START-END     the stretch between two byte offsets of the file,
//                         or between two carets LINE:COL-LINE:COL
//   --text WORD [--nth N] the first (N-th) occurrence of WORD in the page's text
//   --wrap TAG            a new TAG element around the range, and its sheet
//   --select SELECTOR     an element, named by a selector of the grammar in
//                         app/SimpleSelector.h ("table > tr td.price",
//                         "a[href^=http]"); one matching several cells of a
//                         table selects them all (from the first to the
//                         last). Several --select (and --at) are taken only
//                         by a command that sets SessionArgs::manyTargets.
//   --line                the line book of the selection (frames always get
//                         the frame line book)
//   --settings FILE, --mode X, --ezweb, --alternate, --jsp X,
//   --jsp-version X, --mobile-web, --option KEY=VALUE   host settings

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/PageFile.h"
#include "app/TextSelection.h"
#include "entry/BookshopIF.h"
#include "entry/CZelOppIF.h"
#include "host/adapter/HostAdapter.h"
#include "host/adapter/HostServices.h"
#include "host/settings/HostSettings.h"
#include "platform/dom/Document.h"
#include "toolkit/ModalDriver.h"

namespace host {
class ContentServices;
class FramesetManager;
}  // namespace host

namespace zelattr {

/// How the user named the selection.
struct SelectionRequest {
    enum Kind { None, Offset, LineColumn, Selector, NodeNumber, OffsetRange, LineColumnRange, Text } kind = None;
    std::size_t offset = 0, offsetEnd = 0;
    std::size_t node = 0;  ///< NodeNumber: the node's place in page order (from 0), for the sweep
    std::size_t line = 0, column = 0, lineEnd = 0, columnEnd = 0;
    std::string selector;  ///< UTF-8
    std::string text;      ///< Text: the word, UTF-8
    std::size_t nth = 1;   ///< Text: which occurrence (from 1)
};

struct SessionArgs {
    std::string page;
    SelectionRequest at;
    /// Set by the caller: the command takes several selections; those after
    /// the first go to more (else a second one is an error).
    bool manyTargets = false;
    std::vector<SelectionRequest> more;
    bool lineBook = false;
    int wrapKind = 0;  ///< --wrap: the ElementKind of the new element around the range
    host::HostSettings settings;
};

/// The session's arguments, one per line, for a command's help.
const char* sessionArgsHelp();

/// Takes the session's own arguments out of args (in order) and applies the
/// settings flags; what is left stays in args for the command. False with a
/// message on a bad argument.
bool takeSessionArgs(std::vector<std::string>& args, SessionArgs& out, std::string& error);

/// What a selection resolves to: the node the dialog edits and where the
/// caret stands.
struct ResolvedSelection {
    Node* target = nullptr;  ///< an element, comment or processing instruction
    dom::Range caret;        ///< where the caret stands, or the range selected
    std::size_t startByte = 0, endByte = 0;  ///< a range's bytes in the page as loaded
    bool haveBytes = false;
};

/// Resolves request in doc (loaded from bytes in encoding). False with a
/// message when it names nothing.
bool resolveSelection(Document& doc, std::string_view bytes, const std::string& encoding, const SelectionRequest& request,
                      ResolvedSelection& out, std::string& error);

/// One page open for the attribute dialog: the document, the host services
/// and adapter over it, the service object and its Bookshop. While it is
/// open the host knows where the page lives, so the field buttons choose
/// files relative to it and find the site's beans.
class DialogSession {
public:
    /// Reads and parses the page. False with a message when it cannot be read.
    bool open(const SessionArgs& args, std::string& error);
    /// Resolves the selection and makes the book for it: a comment's or
    /// processing instruction's book, the frame line book for a frame, the
    /// body line book with --line, else the book for the selection. With
    /// --wrap, a new element of that kind is put around the range and the
    /// book is the new element's; it is taken out again when the book is
    /// given back without an accepted run. Null with a message when the
    /// selection names nothing (badSelection set) or there is no book for
    /// it (or no new element can be put there).
    std::unique_ptr<eAttr::Ai::BookCore> openBook(std::string& error, bool& badSelection);
    /// The same for a selection resolved already (one of several targets);
    /// badSelection, when given, tells a range no new element fits around.
    std::unique_ptr<eAttr::Ai::BookCore> openBookAt(const ResolvedSelection& selection, std::string& error,
                                                    bool* badSelection = nullptr);
    /// Gives a book back to the Bookshop (and takes a new element out of the
    /// page again unless the book's run was accepted).
    void closeBook(std::unique_ptr<eAttr::Ai::BookCore> book);
    /// Runs book with driver playing the user, then gives it back. Whether
    /// the user's OK was accepted.
    bool runBook(std::unique_ptr<eAttr::Ai::BookCore> book, zel::ModalDriver& driver);

    /// Inserts a new IFRAME at the caret of the selection and runs its
    /// sheet (the service's editNewInlineFrame) with driver playing the
    /// user; accepted tells whether the user's OK was accepted (if not, the
    /// IFRAME is gone again). False with a message when the selection names
    /// no place (badSelection) or an IFRAME cannot be put there.
    bool runNewInlineFrame(zel::ModalDriver& driver, bool& accepted, std::string& error, bool& badSelection);
    /// The same for a new RUBY (the new-ruby book), at the caret or around
    /// the range selected: the ruby is taken out again when the sheet is
    /// not accepted.
    bool runNewRuby(zel::ModalDriver& driver, bool& accepted, std::string& error, bool& badSelection);

    Document* document() const { return page_.doc.get(); }
    /// The page as read, held by the document (not copied).
    std::string_view bytes() const { return page_.bytes; }
    const std::string& encoding() const { return encoding_; }
    host::HostAdapter* adapter() const { return adapter_; }
    const SessionArgs& args() const { return args_; }
    const ResolvedSelection& selection() const { return selection_; }

    DialogSession();
    ~DialogSession();

private:
    SessionArgs args_;
    std::string encoding_;
    PageFile page_;  ///< the document and its bytes; left to the process's exit like any page
    std::unique_ptr<host::HostServices> services_;
    std::unique_ptr<host::FramesetManager> frames_;  ///< the frame set the page is shown in
    std::unique_ptr<host::ContentServices> content_;
    host::HostAdapter* adapter_ = nullptr;  ///< owned by the Bookshop
    std::unique_ptr<CZelOppIF> service_;
    std::unique_ptr<eAttr::Ai::BookshopIF> shop_;
    ResolvedSelection selection_;
    PlacedElement placed_;  ///< a new element the open book edits
    bool placedAccepted_ = false;

    /// Puts a new element of kind around the range selected (at the caret
    /// when it is collapsed and atCaret). False with a message (badSelection
    /// when the range is at fault).
    bool placeElement(int kind, bool atCaret, std::string& error, bool& badSelection);
    /// openBook with --wrap: the book of a new element around the range.
    std::unique_ptr<eAttr::Ai::BookCore> openWrapBook(std::string& error, bool& badSelection);
};

/// What the commands do first: opens the page of args in session and the
/// book of its selection, printing what goes wrong as "zelattr COMMAND:
/// ..." on stderr. kExitOk with the book, else the command's exit code.
int openSessionBook(const char* command, const SessionArgs& args, DialogSession& session,
                    std::unique_ptr<eAttr::Ai::BookCore>& book);

/// The node at place n of doc in page order (from 0: the document's first
/// child), or null past the last.
Node* nodeNumber(Document& doc, std::size_t n);
/// The node after node in page order (its first child, else the next node
/// outward), or null after the last.
Node* nextInPageOrder(Document& doc, Node* node);

/// Reads a whole file. False when it cannot be read.
bool readFile(const std::string& path, std::string& bytes);

}  // namespace zelattr
