#pragma once
// Property buttons: the host's bean property dialog fills a page member
// with a bean property of the document.
//   PBDynPrimitive   a property of a dynamic element (starts from the loop
//                    property when the field is empty)
//   PBDynContainer   a loop property: only arrays and collections
//   PBJspRegular     the property path as chosen
//   PBJspProp        split into bean name and property at the first "."
//   PBJspExpr        the property as a JSP expression "<%= ... %>"

#include "content/Button.h"
#include "toolkit/CString.h"

class Document;

namespace Zelopp::Impl {

class PropButtonBase : public Button {
public:
    /// target is the page member that receives the choice; doc offers the
    /// beans. Neither is owned.
    PropButtonBase(CString* target, const Document* doc, CWnd* parent = nullptr)
        : Button(parent), target_(target), document_(doc) {}

    /// Runs the bean property dialog over currentText(); on OK the target
    /// takes the chosen property (its expression when wantsExpression()).
    bool press() override;
    /// The property the dialog starts from.
    virtual CString currentText() = 0;
    virtual bool wantsExpression() = 0;
    /// Offer only arrays and collections.
    virtual bool containersOnly() = 0;
    /// The dialog's relative option (offer what lies under currentText()).
    virtual bool dialogOption() = 0;

protected:
    CString* target_;
    const Document* document_;
};

class PBDynBase : public PropButtonBase {
public:
    PBDynBase(CString* target, const Document* doc, const CString& defaultText, CWnd* parent = nullptr)
        : PropButtonBase(target, doc, parent), defaultText_(defaultText) {}
    /// The target, or defaultText when the target is empty.
    CString currentText() override;

protected:
    CString defaultText_;
};

class PBDynPrimitive : public PBDynBase {
public:
    using PBDynBase::PBDynBase;
    bool wantsExpression() override { return false; }
    bool containersOnly() override { return false; }
    bool dialogOption() override { return !currentText().IsEmpty(); }
};

class PBDynContainer : public PBDynBase {
public:
    using PBDynBase::PBDynBase;
    bool wantsExpression() override { return false; }
    bool containersOnly() override { return true; }
    bool dialogOption() override { return false; }
};

class PBJspBase : public PropButtonBase {
public:
    using PropButtonBase::PropButtonBase;
    CString currentText() override { return target_ ? *target_ : CString(); }
    bool wantsExpression() override { return false; }
    bool containersOnly() override { return false; }
    bool dialogOption() override { return false; }
};

class PBJspRegular : public PBJspBase {
public:
    using PBJspBase::PBJspBase;
};

class PBJspProp : public PBJspBase {
public:
    /// beanName is the page member that receives the bean's name (not owned).
    PBJspProp(CString* target, CString* beanName, const Document* doc, CWnd* parent = nullptr)
        : PBJspBase(target, doc, parent), beanName_(beanName) {}
    /// "cart.total" gives bean name "cart" and property "total"; "cart"
    /// alone gives the bean name and an empty property.
    bool press() override;

private:
    CString* beanName_;
};

class PBJspExpr : public PBJspBase {
public:
    using PBJspBase::PBJspBase;
    bool wantsExpression() override { return true; }
    /// The chosen expression becomes "<%= expression %>".
    bool press() override;
};

}  // namespace Zelopp::Impl
