#pragma once
// CZelTableXmlData: the product's table style presets, read from a plain
// XML file (tblstyle.xml in the product's table folder). A preset has an
// ID (the start of the ID of a table that wears it), a name, and classes
// for the table, its heading row and its odd and even rows, with the
// colours that the preview draws them in.
//
//   <tablestyles>
//     <style id="ZTS_AI" name="藍の縞">
//       <table class="zts-ai" border="#2b4a7a"/>
//       <head class="zts-ai-head" background="#2b4a7a" color="#ffffff" bold="yes"/>
//       <odd class="zts-ai-odd" background="#ffffff" color="#1e1e1e"/>
//       <even class="zts-ai-even" background="#e3eaf5" color="#1e1e1e"/>
//     </style>
//   </tablestyles>

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/CString.h"

class Element;

class CZelTableXmlData {
public:
    /// How a part of a table looks; colours 0x00BBGGRR, kNone when unset.
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    struct Look {
        CString className;
        std::uint32_t back = kNone;
        std::uint32_t color = kNone;
        std::uint32_t border = kNone;
        bool bold = false;
    };
    enum Part { kTable = 0, kHead = 1, kOdd = 2, kEven = 3 };
    struct Preset {
        CString id;
        CString name;
        Look parts[4];
    };

    /// Reads the file at path (UTF-8).
    explicit CZelTableXmlData(const CString& path);
    /// The file was read and holds at least one preset.
    bool IsOK() const { return !presets_.empty(); }
    int GetTblNumber() const { return static_cast<int>(presets_.size()); }
    CString GetNthTblName(int n) const;
    CString GetNthTblID(int n) const;
    const Preset* preset(int n) const;
    /// The index of the preset whose ID starts id followed by the twelve
    /// digits of a time stamp; -1 when none.
    int FindIndexByID(const CString& id) const;
    /// Whether table wears a preset (by its ID).
    bool IsStyledTable(const Element* table) const;
    /// Every class of every preset.
    std::vector<CString> GetAllTblClass() const;
    /// The classes of preset n, in the part order.
    std::vector<CString> GetTblClass(int n) const;

private:
    std::vector<Preset> presets_;
};

namespace zel::tables {

/// Removes every class of the presets from the table and its rows; other
/// classes stay as they are. True when anything changed.
bool removeAllTableClass(Element* table, const std::vector<CString>& classes);
/// Gives the table the preset's table class, its first row the heading
/// class when header is set, and the other rows the odd and even classes.
bool attachTableStyleClass(Element* table, const CZelTableXmlData::Preset& preset, bool header);
/// The TRs of table (in its row groups too, not in nested tables), in order.
std::vector<Element*> tableRows(Element* table);

}  // namespace zel::tables
