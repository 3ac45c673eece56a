#pragma once
// The controls around a parameter list that the editor enables:
//   ParamUpDown    the spin that moves the selected row; enabled only when
//                  the list may be reordered and the row can move
//   ParamButtons   add, modify, delete, clear; modify and delete only while
//                  a row is selected

#include <map>

class CButton;
class CWnd;

namespace Zelopp::Impl {

class ParamUpDown {
public:
    /// spin is not owned.
    explicit ParamUpDown(CWnd* spin) : spin_(spin) {}

    void setReorderable(bool reorderable);
    void setCanMoveUp(bool canMoveUp);
    void setCanMoveDown(bool canMoveDown);
    bool reorderable() const { return reorderable_; }
    bool canMoveUp() const { return canMoveUp_; }
    bool canMoveDown() const { return canMoveDown_; }

private:
    /// Enables the spin (when it exists) exactly when it can act.
    void apply();

    CWnd* spin_;
    bool reorderable_ = true;
    bool canMoveUp_ = true;
    bool canMoveDown_ = true;
};

class ButtonsCore {
public:
    virtual ~ButtonsCore() = default;
    /// The button stored under index, or null.
    CButton* button(int index) const;

protected:
    std::map<int, CButton*> buttons_;  ///< not owned
};

class ParamButtons : public ButtonsCore {
public:
    enum Index { kAdd = 0, kModify = 1, kDelete = 2, kClear = 3 };
    ParamButtons(CButton* add, CButton* modify, CButton* remove, CButton* clear);

    /// Modify and delete; add and clear stay as they are.
    void enableSelectionButtons();
    void disableSelectionButtons();
};

}  // namespace Zelopp::Impl
