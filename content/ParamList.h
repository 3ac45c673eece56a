#pragma once
// Parameter list editors: the controller between a report list control,
// one edit field per column (text objects) and the page's buttons and spin.
// They set up the columns, copy the selected row into the fields, append or
// replace rows from the fields, delete rows and keep the spin enabled only
// when the selected row can move. They never touch the document: the list
// models (ParamsCore) take the rows back on apply.
//
//   Core::paramlist            columns and deletion
//     Core::EditParamList      fields, the selected row
//       Core::PoorDuoParamList two fields and the move spin
//         Core::RichDuoParamList   add and modify from the fields
//           ParamList              a name/value list
//           FormParamList          rows of dynamic hidden inputs with modes
//         HeadMetaParamList, HeadScriptParamList
//       RepeatParamList        three fields, no spin
//     HeadJspParamList, UseBeanParamList, UseBeanJspParamList

#include <memory>
#include <vector>

#include "content/ParamTypes.h"
#include "toolkit/WinTypes.h"

class CZelObjListCtrl;
struct NMUPDOWN;

namespace Zelopp::Impl {

class TextObject;
class ParamUpDown;

namespace Core {

class paramlist {
public:
    /// list is not owned.
    explicit paramlist(CZelObjListCtrl* list) : list_(list) {}
    /// Creates the columns; returns how many.
    virtual int initColumns() = 0;
    virtual ~paramlist() = default;
    /// Deletes the selected rows; returns how many went.
    virtual int deleteSelected();

    CZelObjListCtrl* list() const { return list_; }

protected:
    /// The columns of string resources headers with widths.
    int makeColumns(std::initializer_list<UINT> headers, std::initializer_list<int> widths);

    CZelObjListCtrl* list_;
};

class EditParamList : public paramlist {
public:
    using paramlist::paramlist;
    /// Deletes the selected rows and empties the fields.
    int deleteSelected() override;
    /// Empties every field.
    virtual void clearFields() = 0;
    /// Replaces the selected row by the fields; false when nothing changed.
    virtual bool modifySelected() = 0;
    virtual void onItemChanged(NMHDR* nm, LRESULT* result) = 0;
    virtual void onClick(NMHDR* nm, LRESULT* result) = 0;

    /// The focused row when it is selected, else -1.
    int selectedRow() const;
};

class PoorDuoParamList : public EditParamList {
public:
    /// The fields of the first and second column; not owned.
    PoorDuoParamList(CZelObjListCtrl* list, TextObject* nameField, TextObject* valueField)
        : EditParamList(list), nameField_(nameField), valueField_(valueField) {}

    int initColumns() override;
    void clearFields() override;
    /// Pages of this kind change rows themselves.
    bool modifySelected() override { return false; }
    /// The fields show the row notified while a row is selected (else they
    /// are emptied); the spin follows.
    void onItemChanged(NMHDR* nm, LRESULT* result) override;
    void onClick(NMHDR* nm, LRESULT* result) override;
    /// Also recomputes the spin: no row is selected afterwards.
    int deleteSelected() override;
    /// The fields show the selected row; the spin follows.
    virtual void showSelected();
    /// Enables the spin by where the selected row stands.
    virtual void updateUpDown();

    /// The fields take row's texts; a row that does not exist empties them.
    void showRow(int row);
    /// Whether the model allows the rows to be reordered.
    void enableReorder(bool reorderable);
    /// The spin was clicked: the focused row moves by the click's delta
    /// (up: towards the top). True when it moved.
    bool onDeltaPos(NMUPDOWN* nm, LRESULT* result);

    /// The page's spin (not owned); null for none.
    void setUpDown(ParamUpDown* upDown) { upDown_ = upDown; }
    ParamUpDown* upDown() const { return upDown_; }

protected:
    /// What both notifications do here: show the notified row, update the spin.
    void follow(NMHDR* nm, LRESULT* result);

    TextObject* nameField_;
    TextObject* valueField_;
    ParamUpDown* upDown_ = nullptr;
    /// The column the name field shows (the value field shows the next).
    int firstColumn_ = 0;
};

class RichDuoParamList : public PoorDuoParamList {
public:
    using PoorDuoParamList::PoorDuoParamList;
    int initColumns() override;
    /// Replaces the selected row's texts (it keeps its item data); false
    /// when the name field is empty or no row is selected.
    bool modifySelected() override;
    /// Appends a row (item data 0: a new entry), empties the fields and
    /// updates the spin; false when the name field is empty.
    virtual bool addEntry();
};

}  // namespace Core

/// A name/value parameter list.
class ParamList : public Core::RichDuoParamList {
public:
    using RichDuoParamList::RichDuoParamList;
};

/// The hidden parameters of a dynamic form: each row carries a RowTag with
/// its mode; the page's mode member follows the selected row.
class FormParamList : public Core::RichDuoParamList {
public:
    /// mode is the page's member (not owned).
    FormParamList(CZelObjListCtrl* list, TextObject* nameField, TextObject* valueField, int* mode)
        : RichDuoParamList(list, nameField, valueField), mode_(mode) {}

    /// Also sets the mode to plain.
    void clearFields() override;
    /// The new row's tag takes the page's mode.
    bool addEntry() override;
    /// The row's tag takes the page's mode.
    bool modifySelected() override;
    void onItemChanged(NMHDR* nm, LRESULT* result) override;
    void onClick(NMHDR* nm, LRESULT* result) override;
    void showSelected() override;

    /// The mode of the selected row's tag; 0 when none.
    int selectedMode() const;

private:
    int* mode_;
    std::vector<std::unique_ptr<eDom::RowTag>> tags_;
};

/// META entries: the fields show columns 1 and 2 (column 0 says NAME or
/// HTTP-EQUIV).
class HeadMetaParamList : public Core::PoorDuoParamList {
public:
    HeadMetaParamList(CZelObjListCtrl* list, TextObject* nameField, TextObject* contentField)
        : PoorDuoParamList(list, nameField, contentField) {
        firstColumn_ = 1;
    }
    int initColumns() override;
};

class HeadScriptParamList : public Core::PoorDuoParamList {
public:
    using PoorDuoParamList::PoorDuoParamList;
    int initColumns() override;
};

/// Three columns with three fields and no spin.
class RepeatParamList : public Core::EditParamList {
public:
    RepeatParamList(CZelObjListCtrl* list, TextObject* field1, TextObject* field2, TextObject* field3)
        : EditParamList(list), fields_{field1, field2, field3} {}

    int initColumns() override;
    void clearFields() override;
    /// Replaces the selected row by the three fields (an empty first field
    /// too); false when no row is selected.
    bool modifySelected() override;
    void onItemChanged(NMHDR* nm, LRESULT* result) override;
    void onClick(NMHDR* nm, LRESULT* result) override;

private:
    void showRow(int row);

    TextObject* fields_[3];
};

/// Lists whose pages fill and change the rows themselves.
class HeadJspParamList : public Core::paramlist {
public:
    using paramlist::paramlist;
    int initColumns() override;
};

class UseBeanParamList : public Core::paramlist {
public:
    using paramlist::paramlist;
    int initColumns() override;
};

class UseBeanJspParamList : public Core::paramlist {
public:
    using paramlist::paramlist;
    int initColumns() override;
};

}  // namespace Zelopp::Impl
