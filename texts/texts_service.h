#pragma once
// The operations of texts/ that the lower subsystems (core, platform) call:
// the text table, the markup getters and joiners, the numbered messages, the
// captions the project files write and the info-file frames. Declarations
// only: the state behind them stays in texts/texts_state.h, and this header
// includes nothing above the core.
#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

// ---- the text table ---------------------------------------------------------------
namespace vx {
// Entry n of the text table as stored (its "|" forms unsplit); an unworded
// entry reads empty and is recorded with its caller while the audit records.
const std::string& text_entry(int n, std::source_location where = std::source_location::current());
} // namespace vx

// Getters: part 1 is the text before the first "|", part 2 the text after it.
std::string f_TextPart(const std::string& text, int part, bool expand);
std::string f_Text(const std::string& text);
std::string f_Text1(const std::string& text);
std::string f_Text2(const std::string& text);
std::string f_PrintText1(const std::string& text);
namespace vx {
// The same getters for entry n of the program's text table (st): the
// whole text, part 1, part 2 and part 1 for the printout. The one way to read
// a text entry; files keep no wrappers of their own.
std::string text(int n);
std::string text1(int n);
std::string text2(int n);
std::string print_text1(int n);
} // namespace vx

// Expands the "$key" references of a text (part 1 or 2, or the whole).
void P_ExpandKeyRefs(std::string& text, int part, bool expand);

// Joining: texts at even positions, separators at odd positions.
std::string f_JoinTextPairs(const std::vector<std::string>& items, bool keepEmpty);
std::string f_JoinTexts(const std::vector<std::string>& items);
std::string f_JoinPlain(const std::vector<std::string>& items, bool keepEmpty);

// The working list of the last selection list built, one row a line.
extern std::vector<std::string>& AwWorkList;

// ---- numbered messages ------------------------------------------------------------
// Kinds of a message; other values show without caption text and icon.
enum TMeldKind : std::int32_t {
    mkInformation = 0,
    mkAttention = 1,
    mkWarning = 2,
    mkError = 3,
    mkWait = 9,
    mkEdition = 11,
};

using TMeldArgs = std::vector<std::string>;

// The lookups take their caller's place: a message the catalogue does not
// hold is recorded with it while the audit of unworded lookups records.
using TMeldWhere = std::source_location;

// False in the unattended run modes: every message routine returns at once.
extern bool& MeldAllowed;

std::string f_MeldText(std::int64_t id, TMeldWhere where = TMeldWhere::current());
// The message with its places "%%" filled by the values in order; a place the
// values do not reach is removed, and the text is trimmed of blanks and
// control characters.
std::string f_MeldTextFilled(std::int64_t id, const std::vector<std::string>& values);
void P_SetMeldById(std::int32_t kind, const std::string& title, std::int64_t id, const TMeldArgs& args = {},
                   TMeldWhere where = TMeldWhere::current());
bool f_MeldOK(std::int32_t kind, const std::string& title, std::int64_t id, const TMeldArgs& args = {},
              TMeldWhere where = TMeldWhere::current());

// ---- captions the project files use -----------------------------------------------
// Text-table entries returned as stored (with their "|" forms).
std::string f_CapConnectorRead();
std::string f_CapConnectorSave();
std::string f_CapConnectorData();
std::string f_CapFlueRead();
std::string f_CapFlueSave();
std::string f_CapFlueData();
// The user's product line of the start window.
std::string f_UserProductLine();
// The size text of heat generator i.
std::string f_WerzSizeText(int i);
// f_CrossSectionText of cross-section b of product a, with the shape, without
// the area. The first argument is not read (callers pass the item kind).
std::string f_ProductSectionText(int ignored, int b, int a);
// Renews the approval texts of product a.
bool f_UpdateApprovalTexts(int a);
// The source tag ("/POR/" of a remark "[/POR/] ...") of the catalogue row
// whose first field is number in list listId; false (tag untouched) when the
// list has no such row.
bool f_CatalogueSourceTag(std::int32_t number, std::int32_t listId, std::string& tag);

// ---- languages and info files -----------------------------------------------------
// The font character set of the current language.
std::uint8_t f_LanguageCharset();
// Rich-text frame of the two info files, set when the files open.
extern std::string& InfoRtfHeader;
extern std::string& UpdateRtfHeader;
extern std::string& InfoRtfTrailer;
// Block 0 of info file kind 1 or 2, as stored; empty when absent.
std::string f_InfoHeader(int kind);
std::string f_InfoTrailer();
