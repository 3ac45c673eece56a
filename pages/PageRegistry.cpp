// The page registry of this build: every family's rows and hooks. Adding a
// family is adding its folder under pages/ and its rows here.

#include "framework/PageRegistry.h"

#include "atv/AtvHooks.h"
#include "pages/dynamic/DynElementPages.h"
#include "pages/html/UnknownPage.h"
#include "pages/html/block/BlockPages.h"
#include "pages/html/forms/ControlPages.h"
#include "pages/html/forms/FormPages.h"
#include "pages/html/forms/InputPages.h"
#include "pages/html/frames/FramePages.h"
#include "pages/html/frames/IframePages.h"
#include "pages/html/head/HeadPage.h"
#include "pages/html/images/ImgPage.h"
#include "pages/html/links/LinkPage.h"
#include "pages/html/lists/ListPages.h"
#include "pages/html/mobile/AdvancedAttrPage.h"
#include "pages/html/mobile/EzwebPages.h"
#include "pages/html/objects/ObjectPages.h"
#include "pages/html/ssi/SsiPages.h"
#include "pages/html/tables/TablePage.h"
#include "pages/html/text/TextLevelPages.h"
#include "platform/dom/ElementKind.h"
#include "urlfiles/UrlHooks.h"

namespace eAttr::Ai {
namespace {

using namespace ElementKind;

// Constructor shapes of the logical pages.
template <class P>
std::unique_ptr<Page> withAdapter(const PageArgs& a) { return std::make_unique<P>(a.adapter); }
// withServant is the shape most dispatch rows use, the adapter and then the servant. Every shape
// passes PageArgs fields to P's constructor in a fixed order and has the same signature for any P,
// so a single row field can hold any of them; a row naming a page whose constructor takes other
// arguments fails to compile.
template <class P>
std::unique_ptr<Page> withServant(const PageArgs& a) { return std::make_unique<P>(a.adapter, a.servant); }
// Puts frames between the adapter and the servant; BODY's HeadPage and FormPage are built this
// way.
template <class P>
std::unique_ptr<Page> withFramesServant(const PageArgs& a) {
    return std::make_unique<P>(a.adapter, a.frames, a.servant);
}
// Adds pvc last; LinkPage, for both A and AREA, is the only page built with all four.
template <class P>
std::unique_ptr<Page> withFramesServantPvc(const PageArgs& a) {
    return std::make_unique<P>(a.adapter, a.frames, a.servant, a.pvc);
}
// Passes the same arguments in the same order as withFramesServant; the FRAME and FRAMESET rows of
// kFrameLinePages use it.
template <class P>
std::unique_ptr<Page> withFramesAndServant(const PageArgs& a) {
    return std::make_unique<P>(a.adapter, a.frames, a.servant);
}
template <class P>
std::unique_ptr<Page> withFramesPvc(const PageArgs& a) { return std::make_unique<P>(a.adapter, a.frames, a.pvc); }
// Gives the page the form where other shapes give frames; RadioButtonPage, for INPUT with TYPE
// radio, is the only row that uses it.
template <class P>
std::unique_ptr<Page> withFormServant(const PageArgs& a) { return std::make_unique<P>(a.adapter, a.form, a.servant); }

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
    {{BODY},                                               {"HeadPage", withFramesServant<HeadPage>}},
    {{BR},                                                 {"BreakPage", withServant<BreakPage>}},
    {{BUTTON},                                             {"ButtonPage", withServant<ButtonPage>}},
    {{CENTER, DIV},                                        {"DivPage", withServant<DivPage>}},
    {{DD, DL, DT},                                         {"DefListPage", withServant<DefListPage>}},
    {{DEL, INS},                                           {"InsDelPage", withServant<InsDelPage>}},
    {{DIR, LI, MENU, OL, UL},                              {"ListPage", withServant<ListPage>}},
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
    {{SSI_CONFIG},                                         {"SsiConfigPage", withServant<SsiConfigPage>}},
    {{SSI_ECHO},                                           {"SsiEchoPage", withServant<SsiEchoPage>}},
    {{SSI_EXEC},                                           {"SsiExecPage", withServant<SsiExecPage>}},
    {{SSI_FSIZE},                                          {"SsiFsizePage", withServant<SsiFsizePage>}},
    {{SSI_FLASTMOD},                                       {"SsiFlastmodPage", withServant<SsiFlastmodPage>}},
    {{SSI_INCLUDE},                                        {"SsiIncludePage", withServant<SsiIncludePage>}},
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
    {{DYN_TEXT},                                           {"DynTextPage", withAdapter<DynTextPage>}},
    {{DYN_LOOP},                                           {"DynLoopPage", withAdapter<DynLoopPage>}},
    {{DYN_PROPERTY},                                       {"DynPropPage", withAdapter<DynPropPage>}},
};

// INPUT, by the TYPE attribute compared ignoring case. Any other value, or
// no TYPE, makes a text field.
const InputRow kInputPages[] = {
    {L"checkbox", {"CheckBoxPage", withServant<CheckBoxPage>}},
    {L"radio",    {"RadioButtonPage", withFormServant<RadioButtonPage>}},
    {L"submit",   {"PushButtonPage", withServant<PushButtonPage>}},
    {L"reset",    {"PushButtonPage", withServant<PushButtonPage>}},
    {L"image",    {"PushButtonPage", withServant<PushButtonPage>}},
    {L"button",   {"PushButtonPage", withServant<PushButtonPage>}},
    {L"file",     {"FileInputPage", withServant<FileInputPage>}},
};

// The books of freshly inserted elements edit only these kinds.
const NewElementRow kNewElementPages[] = {
    {NewElementBook::Form,        FIELDSET, {"FieldsetPage", withServant<FieldsetPage>}},
    {NewElementBook::Form,        LEGEND,   {"FieldsetPage", withServant<FieldsetPage>}},
    {NewElementBook::Form,        SELECT,   {"SelectPage", withServant<SelectPage>}},
    {NewElementBook::Form,        TEXTAREA, {"TextareaPage", withServant<TextareaPage>}},
    // Form, INPUT: by its TYPE, as in the dispatch.
    {NewElementBook::Ruby,        RUBY,     {"RubyPage", withServant<RubyPage>}},
    {NewElementBook::InlineFrame, IFRAME,   {"IFramePage", withServant<IFramePage>}},
};

// The rows of a frame line.
const FrameLineRow kFrameLinePages[] = {
    {FRAME,    {"FramePage", withFramesAndServant<FramePage>}},
    {FRAMESET, {"FramesetPage", withFramesAndServant<FramesetPage>}},
};
// clang-format on

PageRegistry makeRegistry() {
    // Brace-initialised, so every member not assigned below starts value-initialised rather than
    // indeterminate.
    PageRegistry r{};
    // UnknownPage, like the DYN rows, needs only the adapter.
    r.generic = {"UnknownPage", withAdapter<UnknownPage>};
    // The registry keeps the static table itself, which lasts as long as the program; rows whose
    // factory is nullptr carry a page name with no constructor to call.
    r.dispatch = kDispatch;
    // Kinds above this one have no page of their own (but BGSOUND in the
    // EZweb mode).
    r.lastDispatchedKind = DYN_PROPERTY;
    r.ezwebBgsound = {"EzwebBgsoundPage", withServant<EzwebBgsoundPage>};
    // Four TYPE values, submit, reset, image and button, share PushButtonPage.
    r.inputPages = kInputPages;
    r.textField = {"TextFieldPage", withServant<TextFieldPage>};
    // LEGEND has no row in kDispatch but shares FieldsetPage with FIELDSET in the Form book.
    r.newElementPages = kNewElementPages;
    r.frameLinePages = kFrameLinePages;
    // Both functions are stored here, not called, like all the hooks that follow.
    r.advancedPage = makeAdvancedAttrPage;
    r.advancedDialog = runAdvancedAttrDialog;
    // The lambda adapts makeEzwebTitlePage to a hook that takes only the LinkPage, with its second
    // argument fixed at 1.
    r.linkPages.titlePage = [](LinkPage& link) { return makeEzwebTitlePage(link, 1); };
    // The named URLs and the attribute view.
    r.linkPages.userUrlPage = Zelopp::UrlHooks::makeUserUrlPage;
    // userUrls holds two functions in this order: the one that registers a user URL and the one
    // that edits the list.
    r.userUrls = {Zelopp::UrlHooks::registerUserUrl, Zelopp::UrlHooks::editUserUrls};
    r.entry.runJspExpressionFrameDialog = Zelopp::UrlHooks::runJspExpressionFrameDialog;
    r.entry.releaseUrlLists = Zelopp::UrlHooks::releaseUrlLists;
    r.entry.chooseUserUrl = Zelopp::UrlHooks::chooseUserUrl;
    // The attribute view and its button come from AtvHooks, unlike the URL hooks above.
    r.entry.createAttributeView = Zelopp::AtvHooks::createAttributeView;
    r.entry.createAttributeViewButton = Zelopp::AtvHooks::createAttributeViewButton;
    // Unset: the include pages and the link sheet's dynamic-URL page.
    return r;
}

}  // namespace

// The registry is built on the first call only; a function-local static is initialised once even
// when threads reach it together, and every later call returns the same constant object.
const PageRegistry& pageRegistry() {
    static const PageRegistry registry = makeRegistry();
    return registry;
}

}  // namespace eAttr::Ai
