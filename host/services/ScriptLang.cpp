/*
 * Fills a script language combo box with a fixed list of three languages, optionally after a blank
 * first entry; a null combo is ignored.
 */
#include "platform/services/CZelScriptLangUtil.h"

#include "toolkit/CComboBox.h"

void CZelScriptLangUtil::zelSedSetScriptLanguage(CComboBox* combo, bool withEmpty) {
    if (!combo)
        return;
    combo->ResetContent();
    if (withEmpty)
        combo->AddString(L"");
    for (const wchar_t* name : {L"JavaScript", L"JScript", L"VBScript"})
        combo->AddString(name);
}
