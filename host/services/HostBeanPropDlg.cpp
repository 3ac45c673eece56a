// The reference host's bean property dialog (CZelBeanPropDlg): the
// document's beans and every property path under them, as the Java type
// information gives them.

#include <algorithm>
#include <set>

#include "platform/services/CZelBeanPropDlg.h"
#include "platform/services/CZelJavaTypeInfoManager.h"
#include "toolkit/CListBox.h"

namespace {

// Resource ids of the dialog, its list, and its path and expression fields.
constexpr int kDialogId = 1920;
constexpr int kListId = 25200;
constexpr int kPathId = 25201;
constexpr int kExpressionId = 25202;
/// How far property types are followed (bean.a.b.c).
constexpr int kMaxDepth = 3;

// Strips generic arguments so the type can be looked up: "List<String>" gives "List". A type
// without '<' is only trimmed.
CString rawType(const CString& type) {
    int angle = type.Find(L'<');
    CString raw = angle >= 0 ? type.Left(angle) : type;
    raw.Trim();
    return raw;
}

// Walks the Java type information from a bean's type down through its readable properties and
// appends a Choice for each property path to out. With aggregatesOnly set, only aggregate
// properties are listed, but non-aggregate ones are still walked through.
struct Collector {
    CZelJavaTypeInfoManager& types;
    bool aggregatesOnly;
    std::vector<CZelBeanPropDlg::Choice>& out;

    void add(const CString& path, const CString& expression, const CString& type, int depth,
             std::set<std::wstring>& visiting) {
        CZelJavaTypeInfo info;
        // A type with no information adds nothing and ends this branch.
        if (!types.getTypeInfo(rawType(type), info))
            return;
        // visiting holds the classes on the current chain from the bean. A property whose type is
        // already on the chain isn't followed again, which stops cycles.
        visiting.insert(info.className.str());
        for (const CZelJavaPropertyInfo& p : info.properties) {
            CString childPath = path + L"." + p.name;
            // A write-only property has no expression to read it with.
            CString childExpression =
                p.readable && !expression.IsEmpty() ? expression + L"." + p.readMethod + L"()" : CString();
            // Expressions chain read methods: a bean "order" with a property read by getTotal
            // gives "order.getTotal()".
            if (!aggregatesOnly || p.isAggregate())
                out.push_back({childPath, childExpression});
            CString next = rawType(p.type);
            // Only readable, non-aggregate properties are followed, and only while depth is below
            // kMaxDepth. The bean's own properties are at depth 1, so paths stop three names after
            // the bean.
            if (depth < kMaxDepth && p.readable && !p.isAggregate() && !visiting.count(next.str()))
                add(childPath, childExpression, next, depth + 1, visiting);
        }
        // The class is removed on the way back, so another branch may still walk it.
        visiting.erase(info.className.str());
    }
};

}  // namespace

CZelBeanPropDlg::CZelBeanPropDlg(const Document* doc, const CString& current, bool relative,
                                 const SelectorBase& selector, CWnd* parent)
    : CDialog(kDialogId, parent), doc_(doc), current_(current), relative_(relative), selector_(selector) {}

CZelBeanPropDlg::~CZelBeanPropDlg() = default;

BOOL CZelBeanPropDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // choices_ is rebuilt on each initialisation.
    choices_.clear();
    if (CZelJavaTypeInfoManager* types = CZelJavaTypeInfoManager::getInstance()) {
        // prepare runs before the beans and types are asked for.
        types->prepare();
        Collector collect{*types, selector_.kind == AggregatedOnly.kind, choices_};
        bool aggregatesOnly = selector_.kind == AggregatedOnly.kind;
        for (const CZelJavaTypeInfoManager::BeanDecl& bean : types->getBeans(doc_)) {
            // The bean itself is a choice too (its name, to be split off).
            if (!aggregatesOnly)
                choices_.push_back({bean.name, bean.name});
            std::set<std::wstring> visiting;
            // Each bean gets its own visiting set and starts at depth 1, with the bean's name as
            // both path and expression.
            collect.add(bean.name, bean.name, bean.type, 1, visiting);
        }
    }
    // Relative to a current property: what lies under it comes first.
    if (relative_ && !current_.IsEmpty()) {
        CString prefix = current_ + L".";
        // stable_partition keeps the original order within both groups. The trailing '.' means
        // "a.b" doesn't pull "a.bc" forward, and the current path itself isn't moved.
        std::stable_partition(choices_.begin(), choices_.end(),
                              [&](const Choice& c) { return c.path.Left(prefix.GetLength()) == prefix; });
    }
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kListId));
    if (!list)
        return TRUE;
    int initial = -1;
    // OnSelChange and OnOK use the list's selection index directly as an index into choices_, so
    // entries are added in choices_ order.
    for (size_t i = 0; i < choices_.size(); ++i) {
        list->AddString(choices_[i].path);
        // The first choice whose path equals current_ is preselected; with none, the list starts
        // unselected.
        if (initial < 0 && choices_[i].path == current_)
            initial = static_cast<int>(i);
    }
    if (initial >= 0)
        list->SetCurSel(initial);
    // Called directly so the path and expression fields match the initial selection, or are
    // emptied when there is none.
    OnSelChange();
    return TRUE;
}

void CZelBeanPropDlg::OnSelChange() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kListId));
    int sel = list ? list->GetCurSel() : -1;
    // Also guards against a selection index outside choices_.
    bool chosen = sel >= 0 && sel < static_cast<int>(choices_.size());
    SetDlgItemText(kPathId, chosen ? choices_[sel].path : CString());
    SetDlgItemText(kExpressionId, chosen ? choices_[sel].expression : CString());
}

void CZelBeanPropDlg::OnOK() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kListId));
    int sel = list ? list->GetCurSel() : -1;
    if (sel < 0 || sel >= static_cast<int>(choices_.size()))
        return;  // nothing chosen yet: the dialog stays
    // selected_ and expression_ are set only for a valid choice, just before IDOK.
    selected_ = choices_[sel].path;
    expression_ = choices_[sel].expression;
    EndDialog(IDOK);
}

const MessageMap* CZelBeanPropDlg::GetMessageMap() const {
    // A double-click on the list acts as OK, including its refusal when nothing is selected.
    static const MessageMap map(CDialog::GetMessageMap(), {
                                                              {LBN_SELCHANGE, kListId, &CZelBeanPropDlg::OnSelChange},
                                                              {LBN_DBLCLK, kListId, &CZelBeanPropDlg::OnOK},
                                                          });
    return &map;
}
