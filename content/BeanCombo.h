#pragma once
// The property names of a bean class in a combo box: BeanCombo refills the
// combo when the class its BeanType names has changed.
//   OldBeanType   the class is a page member (the bean tag's TYPE)
//   UseBeanType   TYPE when given, else CLASS (the useBean action)

#include <memory>

#include "toolkit/CString.h"

class CComboBox;

namespace Zelopp::Impl {

class BeanType {
public:
    virtual ~BeanType() = default;
    /// The Java class whose properties are offered; empty for none.
    virtual CString getType() = 0;
};

class OldBeanType : public BeanType {
public:
    explicit OldBeanType(CString* name) : name_(name) {}
    CString getType() override { return name_ ? *name_ : CString(); }

private:
    CString* name_;
};

class UseBeanType : public BeanType {
public:
    UseBeanType(CString* type, CString* className) : type_(type), className_(className) {}
    CString getType() override;

private:
    CString* type_;
    CString* className_;
};

class BeanCombo {
public:
    /// combo is not owned.
    BeanCombo(CComboBox* combo, std::unique_ptr<BeanType> source) : combo_(combo), source_(std::move(source)) {}
    virtual ~BeanCombo() = default;

    /// Lists the properties of the source's class, unless that class is the
    /// one listed already (then the combo, and what was typed in it, stays).
    void refresh();

private:
    CComboBox* combo_;
    std::unique_ptr<BeanType> source_;
    CString lastType_;
};

}  // namespace Zelopp::Impl
