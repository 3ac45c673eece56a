#pragma once
// CZelScriptLangUtil: the script languages the host knows, for the script
// page's language choice.

class CComboBox;

class CZelScriptLangUtil {
public:
    /// Fills combo with the language names (LANGUAGE values), the default
    /// language first; with withEmpty an empty entry comes first.
    static void zelSedSetScriptLanguage(CComboBox* combo, bool withEmpty);
};
