#pragma once
// CZelBeanPropDlg: the host's dialog that picks a bean property of the
// document ("cart.total"), offered as a path from a declared bean through
// its properties. Run modally; after IDOK the choice is there to read.

#include <vector>

#include "toolkit/CDialog.h"

class Document;

class CZelBeanPropDlg : public CDialog {
public:
    /// Which properties the dialog offers.
    struct SelectorBase {
        int kind;
    };
    /// Properties of any type.
    static constexpr SelectorBase PropertyOnly{0};
    /// Only arrays and collections (what a loop runs over).
    static constexpr SelectorBase AggregatedOnly{1};

    /// current is the property to start from; with relative, and a current
    /// property, the dialog offers the properties under it first.
    CZelBeanPropDlg(const Document* doc, const CString& current, bool relative, const SelectorBase& selector,
                    CWnd* parent);
    ~CZelBeanPropDlg() override;

    /// The chosen property as a path ("cart.total").
    CString getSelectedProperty() const { return selected_; }
    /// The chosen property as a Java expression ("cart.getTotal()").
    CString getSelectedPropertyExpression() const { return expression_; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    /// One offered property.
    struct Choice {
        CString path;
        CString expression;
    };
    const std::vector<Choice>& choices() const { return choices_; }

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnSelChange();

    const Document* doc_;
    CString current_;
    bool relative_;
    SelectorBase selector_;
    std::vector<Choice> choices_;
    CString selected_;
    CString expression_;
};
