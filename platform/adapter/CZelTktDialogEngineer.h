#pragma once
// CZelTktDialogEngineer: what the host's toolkit module knows about the
// dialogs that are open. The attribute sheet says when it opens and closes,
// so the host can keep its own commands away while one runs. Sheets may
// nest (a tag sheet opened from a page), so opens are counted.

class CZelTktDialogEngineer {
public:
    static CZelTktDialogEngineer* getInstance() {
        static CZelTktDialogEngineer engineer;
        return &engineer;
    }

    void setAttrSheetOpen(bool open) {
        if (open)
            ++openSheets_;
        else if (openSheets_ > 0)
            --openSheets_;
    }
    /// Whether an attribute sheet is open now.
    bool isAttrSheetOpen() const { return openSheets_ > 0; }

private:
    int openSheets_ = 0;
};
