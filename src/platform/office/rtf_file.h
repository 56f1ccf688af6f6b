#pragma once
// The RTF document writer: writes a Rich Text Format file piece by piece (header, paragraphs, tables of
// cells, fixed column headers) in Windows-1251 with CR LF line ends. Report-generator markup in the texts
// is ordinary text to it and passes through unchanged.
//
// Texts are given in UTF-8 and leave as 1251 bytes; a character the code page lacks throws OfficeError
// naming the file and the character. The document is kept in memory and written under `m_cfilename` in
// one step by `CloseFile`, so a writer that fails or is dropped before it leaves no half-written file:
// the empty file claimed at construction is removed again.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/office/rtf_page.h"

namespace pelt::office {

// Deletes a file; true when no file of that name is left (also when there was none).
using RemoveFile = std::function<bool(const std::filesystem::path&)>;
bool removeFileIfPresent(const std::filesystem::path& file);

// Values of the calling context that some table headers read: `glang` 2 gives the Ukrainian captions,
// any other value the Russian ones; the date printed after the salary caption; `fld`, the column count
// of the tariff lists by post.
struct RtfContext {
    int glang = 2;
    int gmyday = 0;
    int gmymonth = 0;
    int gmyyear = 0;
    int fld = 0;
};

struct RtfFont {
    int family = 0;  // as for GroupName
    std::string face;
};

class CRtfFile {
public:
    // Takes `fileName`, or when it exists and cannot be deleted the first of name[1].RTF to name[100].RTF
    // that can be taken (a name holding ".RTF" is cut before it), and creates it empty. Throws
    // OfficeError naming the file when it cannot be created. `newFile` has no effect.
    CRtfFile(const std::filesystem::path& fileName, bool newFile, RemoveFile remove = removeFileIfPresent);
    ~CRtfFile();
    CRtfFile(const CRtfFile&) = delete;
    CRtfFile& operator=(const CRtfFile&) = delete;

    // Set-up; nothing is written.
    void ClearParams();
    void DefaultAttr();
    void DefaultInit(bool newPage);
    void DefaultInit_1();
    void DefaultInit1();
    void DefaultInit2();
    void DefaultInit2a();
    void DefaultInit3();
    void PageSetup(int height, int width, int left, int right, int top, int bottom, bool landscape);
    void PageA4();
    void PageA4_1();
    void PageA4LandScape();
    void PageA4LandScapeNew();
    void PageA4LandScape_1();
    void PageA4LandScape_2();
    void PageA3LandScape();
    void SetColumnsCount(int n);
    void SetAlignment(int code);

    // Conversions.
    static int Twips(double centimetres);
    static int InchTwips(double inches);
    static std::string GroupName(int family);
    static std::string AlignConvert(int code);
    static std::string StyleConvert(std::string_view style);
    static std::string Convert(std::string_view text);
    std::string Dec2Hex(int byte) const;

    // Writing.
    void WriteHeader();
    void WriteHeader_polt1(int ignored, int groups, bool v);
    void WriteHeader_school(int columns, int ignored, bool v);
    void WriteHeader_polt2(int ignored, int d, int e, int b, bool v);
    void WriteHeader_kniga(int columns, int kind, int first, int ignored);
    void BeginParagraph(int firstIndent, int leftIndent, int alignment);
    void EndParagraph();
    void SetFont(int font, int size, std::string_view style);
    void WriteString(std::string_view text);
    void WriteTag(std::string_view text);
    void WriteLine(std::string_view text);
    void NewLine();
    void NewPage();
    // Indents in centimetres; a negative number or an empty style keeps the writer's current value.
    void WriteParagraph(std::string_view text, int alignment, std::string_view style, double firstIndent,
                        double leftIndent, int font, int size);
    // As WriteParagraph; spans between "~" in the symbol font (font 6), the part after "@" in a span as a
    // subscript. A last span without its closing "~" runs to the end of the text.
    void WriteSpecParagraph(std::string_view text, int alignment, std::string_view style, double firstIndent,
                            double leftIndent, int font, int size);
    void BeginTable();
    void SetupColumns(int rowIndent);
    void SetupColumns1(int rowIndent);
    void SetupColumns2(int rowIndent);
    // Cell values are written as they stand, unescaped.
    void WriteRow();
    void EndTable();
    void WorkZvitHead(int pairs, int firstColumn, bool total, bool lastSheet);
    void WorkZvitHead1();
    void FactAnalizeHead(int year, int lastMonth, int firstMonth);
    // Ends the document and writes the file; a second call does nothing. Throws OfficeError naming the
    // file when it cannot be written.
    void CloseFile();

    // Table headers of staff schedules, tariff lists and ledgers: one fragment each, at the end of the
    // document, captions unescaped.
    void TovalRtfTable(const RtfContext& context, int ij, int nad_, int dopl_);
    void TovalRtfTable1(const RtfContext& context, int ij, int nad_, int dopl_, int mun);
    void TovalRtfTable2(const RtfContext& context, int ij, int nad_, int dopl_, int mun);
    void TovalRtfTable3(const RtfContext& context, int ij, int pov_, int nad_, int dopl_, int mun);
    void TovalRtfTable4(const RtfContext& context, int ij, int nad_, int dopl_, int mun,
                        std::string_view strel);
    void HeaderShifr(int ij, int n, int m, std::string_view bal, std::string_view sub);
    void TarifRtfTable2(const RtfContext& context, int ij, int kkn, bool vosp);
    void TarifRtfTable3(const RtfContext& context, int ij, int ggr, bool vosp);
    void TarifRtfTable4(const RtfContext& context, int ij, int nd, int nn, bool vosp);
    void TarifRtfTableDolgn(const RtfContext& context, int ij, int n_d, bool vosp);
    void TarifRtfTableSotd(const RtfContext& context, int ij, int n_d, bool vosp);
    void RtfKniga(int ri, int ni, int ki);
    void RtfKnigaUr(int ri, int ni, int ki);
    void Header_R();
    void Header_F();
    void number_of_page();

    std::filesystem::path m_cfilename;
    bool m_bopened = false;
    bool m_bparopen = false;
    int m_ncpage = 0;
    int m_nlang = 1049;
    std::array<RtfFont, 100> m_arfonts;
    int m_nfontscount = 0;
    int m_nfont = 0;
    int m_nsize = 20;
    std::string m_cstyle;
    int m_nalign = 1;
    int m_nfirstindent = 0;
    int m_nleftindent = 0;
    int m_ncolumnscount = 100;
    // Entry i - 1 belongs to column i.
    std::vector<int> m_artblwidths = std::vector<int>(100);
    std::vector<int> m_artblalign = std::vector<int>(100);
    std::vector<std::string> m_artblvalues = std::vector<std::string>(100);
    std::array<std::string, 256> atwodigithexarray;
    CRtfPage m_ortfpage;

private:
    void write(std::string_view utf8);
    void line(std::string_view utf8 = {});
    // Resolves the fall-backs of a whole-paragraph call, opens the paragraph and sets its font; gives
    // the style in force.
    std::string openParagraph(int alignment, std::string_view style, double firstIndent, double leftIndent,
                              int& font, int& size);
    void defaultInitWith(void (CRtfFile::*page)());
    void pageCm(double height, double width, double left, double right, double top, double bottom,
                bool landscape);
    void headerFontsAndPage();
    void pageHeader(std::string_view sheetLine, const std::vector<double>& widths,
                    std::string_view beforeBorder, const std::vector<std::string>& texts);
    void rowDefinitionStart(int rowIndent);
    void cellsDefinition(int count, bool withBorders);

    std::string bytes_;  // the document so far, in 1251
};

// Carriage returns, tabs and line feeds become blanks.
std::string DelSpecChar(std::string_view text);
// Trailing zeros and a trailing separator ("." or ",") blanked, the text trimmed and padded on the left
// to its former length; a text without a separator only trimmed.
std::string DelEndZero(std::string_view text);

}  // namespace pelt::office
