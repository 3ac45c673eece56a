// The page registry of this build: every family's rows and hooks. Adding a
// family is adding its folder under pages/ and its rows here.

#include "framework/PageRegistry.h"

#include "pages/html/UnknownPage.h"
#include "pages/html/images/ImgPage.h"
#include "pages/html/links/LinkPage.h"
#include "pages/html/text/TextLevelPages.h"
#include "platform/dom/ElementKind.h"

namespace eAttr::Ai {
namespace {

using namespace ElementKind;

// Constructor shapes of the logical pages.
template <class P>
std::unique_ptr<Page> withAdapter(const PageArgs& a) { return std::make_unique<P>(a.adapter); }
template <class P>
std::unique_ptr<Page> withServant(const PageArgs& a) { return std::make_unique<P>(a.adapter, a.servant); }
template <class P>
std::unique_ptr<Page> withFramesServant(const PageArgs& a) {
    return std::make_unique<P>(a.adapter, a.frames, a.servant);
}
template <class P>
std::unique_ptr<Page> withFramesServantPvc(const PageArgs& a) {
    return std::make_unique<P>(a.adapter, a.frames, a.servant, a.pvc);
}
template <class P>
std::unique_ptr<Page> withFramesPvc(const PageArgs& a) { return std::make_unique<P>(a.adapter, a.frames, a.pvc); }
template <class P>
std::unique_ptr<Page> withFormServant(const PageArgs& a) { return std::make_unique<P>(a.adapter, a.form, a.servant); }

// clang-format off
// ElementKind(s)                                          logical page
const DispatchRow kDispatch[] = {
    {{A, AREA},                                            {"LinkPage", withFramesServantPvc<LinkPage>}},
    {{ABBR, ACRONYM, CITE, CODE, DFN, EM, KBD, SAMP, STRONG, VAR},
                                                           {"EmphasisPage", withServant<EmphasisPage>}},
    {{ADDRESS, BLOCKQUOTE, H1, H2, H3, H4, H5, H6, P, PRE},{"ParagraphPage", nullptr}},
    {{APPLET},                                             {"AppletPage", nullptr}},
    {{B, BLINK, FONT, I, S, STRIKE, SUB, SUP, TT, U},      {"FontPage", withServant<FontPage>}},
    {{BASEFONT},                                           {"BasefontPage", withServant<BasefontPage>}},
    {{BDO},                                                {"BdoPage", withServant<BdoPage>}},
    {{BIG, SMALL},                                         {"BigSmallPage", withServant<BigSmallPage>}},
    {{BODY},                                               {"HeadPage", nullptr}},          // adapter, frames, servant
    {{BR},                                                 {"BreakPage", withServant<BreakPage>}},
    {{BUTTON},                                             {"ButtonPage", nullptr}},
    {{CENTER, DIV},                                        {"DivPage", nullptr}},
    {{DD, DL, DT},                                         {"DefListPage", nullptr}},
    {{DEL, INS},                                           {"InsDelPage", withServant<InsDelPage>}},
    {{DIR, LI, MENU, OL, UL},                              {"ListPage", nullptr}},
    {{EMBED},                                              {"EmbedPage", nullptr}},
    {{FIELDSET},                                           {"FieldsetPage", nullptr}},
    {{FORM},                                               {"FormPage", nullptr}},          // adapter, frames, servant
    {{HR},                                                 {"HrPage", nullptr}},
    {{IFRAME},                                             {"IframePage", nullptr}},
    {{IMG},                                                {"ImgPage", withServant<ImgPage>}},
    // INPUT: by its TYPE, kInputPages below.
    {{ISINDEX},                                            {"IsindexPage", nullptr}},
    {{LABEL},                                              {"LabelPage", nullptr}},
    {{NOSCRIPT, SPAN},                                     {"SpanPage", withServant<SpanPage>}},
    {{OBJECT},                                             {"ObjectPage", nullptr}},
    {{Q},                                                  {"QPage", withServant<QPage>}},
    {{SCRIPT},                                             {"ScriptPage", nullptr}},
    {{SELECT},                                             {"SelectPage", nullptr}},
    {{TABLE, TBODY, TD, TFOOT, TH, THEAD, TR},             {"TablePage", nullptr}},
    {{TEXTAREA},                                           {"TextareaPage", nullptr}},
    {{MARQUEE},                                            {"MarqueePage", nullptr}},
    {{RUBY},                                               {"RubyPage", nullptr}},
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

// INPUT, by the TYPE attribute compared ignoring case. Any other value, or
// no TYPE, makes a text field.
const InputRow kInputPages[] = {
    {L"checkbox", {"CheckBoxPage", nullptr}},
    {L"radio",    {"RadioButtonPage", nullptr}},   // adapter, form, servant
    {L"submit",   {"PushButtonPage", nullptr}},
    {L"reset",    {"PushButtonPage", nullptr}},
    {L"image",    {"PushButtonPage", nullptr}},
    {L"button",   {"PushButtonPage", nullptr}},
    {L"file",     {"FileInputPage", nullptr}},
};

// The books of freshly inserted elements edit only these kinds.
const NewElementRow kNewElementPages[] = {
    {NewElementBook::Form,        FIELDSET, {"FieldsetPage", nullptr}},
    {NewElementBook::Form,        LEGEND,   {"FieldsetPage", nullptr}},
    {NewElementBook::Form,        SELECT,   {"SelectPage", nullptr}},
    {NewElementBook::Form,        TEXTAREA, {"TextareaPage", nullptr}},
    // Form, INPUT: by its TYPE, as in the dispatch.
    {NewElementBook::Ruby,        RUBY,     {"RubyPage", nullptr}},
    {NewElementBook::InlineFrame, IFRAME,   {"IframePage", nullptr}},
};

// The rows of a frame line.
const FrameLineRow kFrameLinePages[] = {
    {FRAME,    {"FramePage", nullptr}},      // adapter, frames, pvc
    {FRAMESET, {"FramesetPage", nullptr}},   // adapter, frames, pvc
};
// clang-format on

PageRegistry makeRegistry() {
    PageRegistry r{};
    r.generic = {"UnknownPage", withAdapter<UnknownPage>};
    r.dispatch = kDispatch;
    // Kinds above this one have no page of their own (but BGSOUND in the
    // EZweb mode).
    r.lastDispatchedKind = DYN_PROPERTY;
    r.ezwebBgsound = {"EzwebBgsoundPage", nullptr};
    r.inputPages = kInputPages;
    r.textField = {"TextFieldPage", nullptr};
    r.newElementPages = kNewElementPages;
    r.frameLinePages = kFrameLinePages;
    // Unset: the advanced attribute page, the include pages, the link
    // sheet's pages of other families, the user-defined URL list and the
    // entry points of the families that give them.
    return r;
}

}  // namespace

const PageRegistry& pageRegistry() {
    static const PageRegistry registry = makeRegistry();
    return registry;
}

}  // namespace eAttr::Ai
