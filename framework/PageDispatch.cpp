/*
 * Maps an element's kind to the logical page class that edits it and builds that page bound to the
 * element's range. pageFor looks the kind up in kDispatch, sends INPUT through kInputPages by its
 * TYPE, and gives BGSOUND in EZweb mode its own class. makeBound then runs that class's factory,
 * or UnknownPage's when the factory is null, and binds the result. makeNewElementPage uses the
 * smaller kNewElementPages table, keyed by book and kind, and builds nothing when a class has no
 * factory. dispatchedPageName reports the class name that dispatch would build, using the same
 * lookup.
 */
#include "framework/PageDispatch.h"

#include <array>
#include <cwctype>

#include "pages/html/ImgPage.h"
#include "pages/html/block/BlockPages.h"
#include "pages/html/forms/ControlPages.h"
#include "pages/html/forms/FormPages.h"
#include "pages/html/forms/InputPages.h"
#include "pages/html/frames/IframePages.h"
#include "pages/html/head/HeadPage.h"
#include "pages/html/objects/ObjectPages.h"
#include "pages/html/LinkPage.h"
#include "pages/html/TextLevelPages.h"
#include "pages/html/UnknownPage.h"
#include "pages/html/tables/TablePage.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "toolkit/CString.h"

namespace eAttr::Ai {
namespace {

using namespace ElementKind;
using PageFactory = std::unique_ptr<Page> (*)(const PageArgs&);

// Constructor shapes of the logical pages.
template <class P>
std::unique_ptr<Page> withAdapter(const PageArgs& a) { return std::make_unique<P>(a.adapter); }
// Each wrapper adapts PageArgs to one constructor shape. An instantiation such as
// withServant<BreakPage> converts to a PageFactory pointer, so the table rows can hold it.
template <class P>
std::unique_ptr<Page> withServant(const PageArgs& a) { return std::make_unique<P>(a.adapter, a.servant); }
template <class P>
std::unique_ptr<Page> withFramesServant(const PageArgs& a) {
    // Passes frames before servant; in kDispatch only the HeadPage and FormPage rows use this
    // shape.
    return std::make_unique<P>(a.adapter, a.frames, a.servant);
}
template <class P>
std::unique_ptr<Page> withFramesServantPvc(const PageArgs& a) {
    // pvc is forwarded only here, and only the LinkPage row uses this shape.
    return std::make_unique<P>(a.adapter, a.frames, a.servant, a.pvc);
}
// form is a radio button's FORM element; makeDispatchedPage clears it, so only calls through
// makeNewElementPage can hand one on.
template <class P>
std::unique_ptr<Page> withFormServant(const PageArgs& a) { return std::make_unique<P>(a.adapter, a.form, a.servant); }

/// A logical page class: its name and how to make it. A null factory marks
/// a family that is not built yet; UnknownPage stands in for it.
struct PageClass {
    // dispatchedPageName reports this name only when make is non-null; otherwise it reports
    // "UnknownPage".
    const char* name;
    PageFactory make;
};

// The fallback for unlisted kinds and for rows with a null factory; it is built with the adapter
// alone, so it needs no servant or frames.
constexpr PageClass kUnknown{"UnknownPage", withAdapter<UnknownPage>};

// One row gives up to ten element kinds the same page class; pageFor scans the rows in order and
// the first row holding the kind wins.
struct DispatchRow {
    std::array<int, 10> kinds;  // unused places are 0
    PageClass page;
};

// clang-format off
// ElementKind(s)                                          logical page
const DispatchRow kDispatch[] = {
    {{A, AREA},                                            {"LinkPage", withFramesServantPvc<LinkPage>}},
    {{ABBR, ACRONYM, CITE, CODE, DFN, EM, KBD, SAMP, STRONG, VAR},
                                                           {"EmphasisPage", withServant<EmphasisPage>}},
    {{ADDRESS, BLOCKQUOTE, H1, H2, H3, H4, H5, H6, P, PRE},{"ParagraphPage", withServant<ParagraphPage>}},
    {{APPLET},                                             {"AppletPage", withServant<AppletPage>}},
    {{B, BLINK, FONT, I, S, STRIKE, SUB, SUP, TT, U},      {"FontPage", withServant<FontPage>}},
    {{BASEFONT},                                           {"BasefontPage", withServant<BasefontPage>}},
    {{BDO},                                                {"BdoPage", withServant<BdoPage>}},
    {{BIG, SMALL},                                         {"BigSmallPage", withServant<BigSmallPage>}},
    {{BODY},                                               {"HeadPage", withFramesServant<HeadPage>}},          // adapter, frames, servant
    {{BR},                                                 {"BreakPage", withServant<BreakPage>}},
    {{BUTTON},                                             {"ButtonPage", withServant<ButtonPage>}},
    {{CENTER, DIV},                                        {"DivPage", withServant<DivPage>}},
    {{DD, DL, DT},                                         {"DefListPage", nullptr}},
    {{DEL, INS},                                           {"InsDelPage", withServant<InsDelPage>}},
    {{DIR, LI, MENU, OL, UL},                              {"ListPage", nullptr}},
    {{EMBED},                                              {"EmbedPage", withServant<EmbedPage>}},
    {{FIELDSET},                                           {"FieldsetPage", withServant<FieldsetPage>}},
    {{FORM},                                               {"FormPage", withFramesServant<FormPage>}},
    {{HR},                                                 {"HrPage", withServant<HrPage>}},
    {{IFRAME},                                             {"IframePage", withServant<IframePage>}},
    {{IMG},                                                {"ImgPage", withServant<ImgPage>}},
    // INPUT: by its TYPE, kInputPages below.
    {{ISINDEX},                                            {"IsindexPage", withServant<IsindexPage>}},
    {{LABEL},                                              {"LabelPage", withServant<LabelPage>}},
    {{NOSCRIPT, SPAN},                                     {"SpanPage", withServant<SpanPage>}},
    {{OBJECT},                                             {"ObjectPage", withServant<ObjectPage>}},
    {{Q},                                                  {"QPage", withServant<QPage>}},
    {{SCRIPT},                                             {"ScriptPage", withServant<ScriptPage>}},
    {{SELECT, OPTION, OPTGROUP},                           {"SelectPage", withServant<SelectPage>}},
    {{TABLE, TBODY, TD, TFOOT, TH, THEAD, TR, COL, COLGROUP},
                                                           {"TablePage", withServant<TablePage>}},
    {{TEXTAREA},                                           {"TextareaPage", withServant<TextareaPage>}},
    {{MARQUEE},                                            {"MarqueePage", withServant<MarqueePage>}},
    {{RUBY},                                               {"RubyPage", withServant<RubyPage>}},
    {{SSI_CONFIG},                                         {"SsiConfigPage", nullptr}},
    {{SSI_ECHO},                                           {"SsiEchoPage", nullptr}},
    {{SSI_EXEC},                                           {"SsiExecPage", nullptr}},
    {{SSI_FSIZE},                                          {"SsiFsizePage", nullptr}},
    {{SSI_FLASTMOD},                                       {"SsiFlastmodPage", nullptr}},
    {{SSI_INCLUDE},                                        {"SsiIncludePage", nullptr}},
    // From here on the pages are constructed with the adapter alone.
    {{JSP_PAGE_DIRECTIVE},                                 {"JspDPagePage", nullptr}},
    {{JSP_INCLUDE_DIRECTIVE, JSP_INCLUDE_ACTION},          {"JIPVariant::EditPage", nullptr}},
    {{JSP_TAGLIB_DIRECTIVE},                               {"JspDTaglibPage", nullptr}},
    {{JSP_OTHER_DIRECTIVE},                                {"JspDirPage", nullptr}},
    {{JSP_USEBEAN},                                        {"UseBeanPage", nullptr}},
    {{JSP_SETPROPERTY},                                    {"JspSetPropPage", nullptr}},
    {{JSP_GETPROPERTY},                                    {"JspGetPropPage", nullptr}},
    {{JSP_FORWARD},                                        {"JspForwardPage", nullptr}},
    {{JSP_PLUGIN},                                         {"JspPluginPage", nullptr}},
    {{SERVLET},                                            {"ServletPage", nullptr}},
    {{BEAN},                                               {"BeanPage", nullptr}},
    {{REPEAT},                                             {"JspRepeatPage", nullptr}},
    {{INSERT},                                             {"JspInsertPage", nullptr}},
    {{DB_CONNECT, DB_CONNECT_2},                           {"JspDBConnectPage", nullptr}},
    {{DB_QUERY, DB_QUERY_2},                               {"JspDBQueryPage", nullptr}},
    {{DB_MODIFY, DB_MODIFY_2},                             {"JspDBModifyPage", nullptr}},
    {{TSX_GETPROPERTY},                                    {"TsxGetPropPage", nullptr}},
    {{TSX_REPEAT},                                         {"TsxRepeatPage", nullptr}},
    {{CUSTOM_TAG, CUSTOM_TAG_2, CUSTOM_TAG_3},             {"CustomTagPage", nullptr}},
    {{DYN_TEXT},                                           {"DynTextPage", nullptr}},
    {{DYN_LOOP},                                           {"DynLoopPage", nullptr}},
    {{DYN_PROPERTY},                                       {"DynPropPage", nullptr}},
};

// The page of kind 156 in the EZweb mode; outside it the kind has no page.
constexpr PageClass kEzwebBgsound{"EzwebBgsoundPage", nullptr};

// INPUT, by the TYPE attribute compared ignoring case. Any other value, or
// no TYPE, makes a text field.
struct InputRow {
    // Compared with the attribute value through equalsNoCase, so a TYPE of "CheckBox" matches
    // "checkbox".
    const wchar_t* type;
    PageClass page;
};
// Searched in order. submit, reset, image and button all share PushButtonPage, and only radio
// takes the form, through withFormServant.
const InputRow kInputPages[] = {
    {L"checkbox", {"CheckBoxPage", withServant<CheckBoxPage>}},
    {L"radio",    {"RadioButtonPage", withFormServant<RadioButtonPage>}},
    {L"submit",   {"PushButtonPage", withServant<PushButtonPage>}},
    {L"reset",    {"PushButtonPage", withServant<PushButtonPage>}},
    {L"image",    {"PushButtonPage", withServant<PushButtonPage>}},
    {L"button",   {"PushButtonPage", withServant<PushButtonPage>}},
    {L"file",     {"FileInputPage", withServant<FileInputPage>}},
};
// Returned when TYPE is empty or matches no row; for example, TYPE="password" gives TextFieldPage.
constexpr PageClass kTextField{"TextFieldPage", withServant<TextFieldPage>};

// The books of freshly inserted elements edit only these kinds.
struct NewElementRow {
    // Both book and kind must match; the same kind under another book gives no page.
    NewElementBook book;
    int kind;
    PageClass page;
};
// There is no INPUT row: makeNewElementPage resolves a Form-book INPUT through inputPage before
// scanning this table.
const NewElementRow kNewElementPages[] = {
    {NewElementBook::Form,        FIELDSET, {"FieldsetPage", withServant<FieldsetPage>}},
    {NewElementBook::Form,        LEGEND,   {"FieldsetPage", withServant<FieldsetPage>}},
    {NewElementBook::Form,        SELECT,   {"SelectPage", withServant<SelectPage>}},
    {NewElementBook::Form,        TEXTAREA, {"TextareaPage", withServant<TextareaPage>}},
    // Form, INPUT: by its TYPE, as in the dispatch.
    {NewElementBook::Ruby,        RUBY,     {"RubyPage", withServant<RubyPage>}},
    {NewElementBook::InlineFrame, IFRAME,   {"IFramePage", withServant<IFramePage>}},
};
// clang-format on

// Kinds above this one have no page of their own (but 156 in EZweb mode).
constexpr int kLastDispatchedKind = DYN_PROPERTY;

using zel::equalsNoCase;

// A linear scan of kInputPages. The result is a reference into static tables, so it stays valid
// for the life of the program.
const PageClass& inputPage(const std::wstring& type) {
    for (const InputRow& row : kInputPages)
        if (equalsNoCase(type, row.type))
            return row.page;
    return kTextField;
}

// The EZweb BGSOUND and INPUT cases are tested before the range check, so neither depends on where
// its kind lies relative to kLastDispatchedKind. The EZweb class has a null factory, so it is
// still built and named as UnknownPage.
const PageClass& pageFor(int kind, const std::wstring& inputType, bool ezwebMode) {
    if (ezwebMode && kind == BGSOUND)
        return kEzwebBgsound;
    if (kind == INPUT)
        return inputPage(inputType);
    // Rejecting kind 0 also keeps it from matching the zero padding in every row's kinds array;
    // kinds past the table's last kind skip the scan.
    if (kind <= 0 || kind > kLastDispatchedKind)
        return kUnknown;
    // A nested scan over all ten places of every row; for example, TD matches at the third place
    // of the TablePage row.
    for (const DispatchRow& row : kDispatch)
        for (int k : row.kinds)
            if (k == kind)
                return row.page;
    // Reached for an in-range kind that no row lists.
    return kUnknown;
}

// A null factory falls back to UnknownPage's, so DL's DefListPage row builds an UnknownPage. When
// a factory returns null there is nothing to bind, and null is returned.
std::unique_ptr<Page> makeBound(const PageClass& page, const PageArgs& args, const HTMLRange& range) {
    std::unique_ptr<Page> made = (page.make ? page.make : kUnknown.make)(args);
    if (made)
        made->bind(range);
    return made;
}

}  // namespace

// Null when range has no target element; otherwise the page chosen by pageFor, bound to range.
std::unique_ptr<Page> makeDispatchedPage(const PageArgs& args, const HTMLRange& range) {
    Element* el = range.getTargetElement();
    if (!el)
        return nullptr;
    // Without an adapter, EZweb mode counts as off, so BGSOUND takes the ordinary lookup.
    bool ezweb = args.adapter && args.adapter->isEzwebMode(0);
    int kind = el->getElementID();
    // TYPE is read only for INPUT; other kinds pass an empty string, which pageFor never looks at.
    std::wstring type = kind == INPUT ? el->getAttribute(L"TYPE") : std::wstring();
    // A copy, so clearing form leaves the caller's args unchanged.
    PageArgs plain = args;
    plain.form = nullptr;  // only the new-control book hands a radio button its form
    return makeBound(pageFor(kind, type, ezweb), plain, range);
}

// Unlike dispatch, there is no UnknownPage fallback. For example, the Ruby book given an IFRAME
// yields null.
std::unique_ptr<Page> makeNewElementPage(NewElementBook book, const PageArgs& args, const HTMLRange& range) {
    Element* el = range.getTargetElement();
    if (!el)
        return nullptr;
    int kind = el->getElementID();
    const PageClass* page = nullptr;
    // INPUT is resolved here because kNewElementPages has no INPUT row; args.form is kept, so a
    // new radio button gets its form.
    if (book == NewElementBook::Form && kind == INPUT)
        page = &inputPage(el->getAttribute(L"TYPE"));
    // Each matching row overwrites page, so the last match wins; no row names INPUT, so this
    // leaves the INPUT choice in place.
    for (const NewElementRow& row : kNewElementPages)
        if (row.book == book && row.kind == kind)
            page = &row.page;
    // A new element is never shown as tag source: without its page there is
    // nothing to edit it with.
    if (!page || !page->make)
        return nullptr;
    // args are passed as given, form included.
    std::unique_ptr<Page> made = page->make(args);
    if (made)
        made->bind(range);
    return made;
}

// Uses the same pageFor lookup as makeDispatchedPage, so the name matches the class that would be
// built; rows without a factory report "UnknownPage".
const char* dispatchedPageName(int kind, const std::wstring& inputType, bool ezwebMode) {
    const PageClass& page = pageFor(kind, inputType, ezwebMode);
    return page.make ? page.name : kUnknown.name;
}

}  // namespace eAttr::Ai
