/*
 * Fills and shows the help window for info texts, field sheets, manufacturer data and pending
 * print notices. The entry points return early while the user interface is not visible.
 * P_ShowInfoWindow is the common path for info ids: it decides between a message box, the separate
 * presentation for files of kind 2 and the normal window, whose text depends on the state of the
 * element passed. The other functions fill templates themselves or take a sheet from
 * f_FieldInfoDynamicText. All of them work on the one window behind gCoreContext, so settings stay
 * in force until another call changes them.
 */
#include "texts/info/help_texts.h"
#include "core/context/core_context.h"
#include "texts/info/info_element.h"

#include "core/editor/editor_helpers.h"
#include "core/environment/environment_state.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "texts/info/entry_info.h"
#include "texts/info/field_info.h"
#include "texts/languages/languages.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <cctype>

namespace {

using vx::rtf_value;

// Info id whose value text is shown as a message instead of in the window.
constexpr std::int32_t kMessageInsteadOfWindow = 850;

std::string compose(const TInfoIds& ids, const vx::TInfoElement* e) { return vx::compose_info_text(ids, e); }

// With the id switch on, the number follows the caption, as in " - 620".
std::string info_caption(std::int32_t id)
{
    std::string caption = f_Text2(st[1385]);
    if (vx::gCoreContext.helpIdSwitch() == 1) caption += " - " + std::to_string(id);
    return caption;
}

// The columns of a manufacturer line behind its leading number, if any.
std::vector<std::string> maker_columns(const std::string& line)
{
    std::vector<std::string> cols;
    std::size_t start = 0;
    // The second condition keeps an empty line from producing one empty column. col() then answers
    // each access with an empty string.
    while (start <= line.size() && !line.empty()) {
        const auto semi = line.find(';', start);
        cols.push_back(line.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    // Removes the leading number so that the name is column 0: "12;Name;Street", ";Name;Street"
    // and "Name;Street" give the same result. The first character of the line alone decides.
    if (!line.empty() && (std::isdigit(static_cast<unsigned char>(line[0])) || line[0] == ';'))
        cols.erase(cols.begin());
    return cols;
}
std::string col(const std::vector<std::string>& cols, std::size_t i) { return i < cols.size() ? cols[i] : ""; }

// Prepares a remark for display with its caption in front. A remark that is blank once its markers
// are removed returns empty, so that no caption stands alone.
std::string remark_text(const std::string& remark)
{
    std::string r = vx::trim_blanks(f_RemoveMarkers(remark));
    if (r.empty()) return r;
    for (auto q = r.find("&&"); q != std::string::npos; q = r.find("&&", q + 1)) r.replace(q, 2, "&");
    return rtf_value(f_Text2(st[2785]) + ": " + r);
}

} // namespace

void P_ShowInfoText(const TInfoIds& ids, const std::string& title, const std::string& value, bool closeIfVisible,
                    bool show)
{
    P_ShowInfoWindow(nullptr, ids, title, value, closeIfVisible, show);
}

// Short form for a single id: it does not close a window that is already open, and it shows the
// result at once.
void P_ShowInfoText(std::int32_t id, const std::string& title, const std::string& value)
{
    P_ShowInfoWindow(nullptr, {id}, title, value, false, true);
}

// Shows help for the active element, using the topic numbers stored in it. If no element is
// active, the user gets a message and the window is left alone.
void P_ShowContextHelp(bool closeIfVisible, bool show)
{
    if (!vx::gCoreContext.uiVisible() || !f_InfoTextsAvailable()) return;
    vx::TInfoElement e;
    if (!vx::gCoreContext.activeInfoElement(e)) {
        P_SetMeld(mkAttention, "", f_Text(st[1386]), {}, "00060");
        return;
    }
    P_ShowInfoWindow(&e, TInfoIds(e.InfoIds.begin(), e.InfoIds.end()), "", "", closeIfVisible, show);
}

// The first id alone decides the kind of presentation, the caption and the number on the id
// button, while the text is composed from all ids. An empty id list counts as id 0. A null element
// means that title and value come from the caller.
void P_ShowInfoWindow(const vx::TInfoElement* e, const TInfoIds& ids, const std::string& title,
                      const std::string& value, bool closeIfVisible, bool show)
{
    if (!vx::gCoreContext.uiVisible()) return;
    const std::int32_t first = ids.empty() ? 0 : ids.front();
    // Handled before the window is touched, so a help window that is already open keeps its
    // content.
    if (first == kMessageInsteadOfWindow) {
        f_MeldTextOK(mkInformation, title, value, "");
        return;
    }
    vx::gCoreContext.helpSetView(0);
    // Makes the call work as a toggle: with closeIfVisible a second request closes the window and
    // loads nothing.
    if (vx::gCoreContext.helpWindowVisible() && closeIfVisible) {
        vx::gCoreContext.closeHelpWindow();
        return;
    }
    if (f_InfoFileKind(first) == 2) {
        vx::gCoreContext.helpSetPlacement(2);
        vx::gCoreContext.helpSetCaption(f_Text2(title));
        vx::gCoreContext.helpSetIdButton(false, 0);
        std::string text = compose(ids, e);
        // Replaces all "%%1" marks with the program version. Searching on from the next position
        // keeps the loop moving past the inserted text.
        for (auto q = text.find("%%1"); q != std::string::npos; q = text.find("%%1", q + 1))
            text.replace(q, 3, rtf_value(ProgramVersion));
        vx::gCoreContext.helpLoadText(text, 2);
        vx::gCoreContext.helpSetTitle("   " + value);
        vx::gCoreContext.helpSetPaneWhite(true);
        // Without show the text is loaded but the window is neither arranged nor opened. The
        // normal path below arranges it in either case.
        if (show) {
            vx::gCoreContext.helpArrange();
            vx::gCoreContext.helpWindowShow();
        }
        return;
    }
    vx::gCoreContext.helpSetPlacement(1);
    vx::gCoreContext.helpSetPaneWhite(false);
    vx::gCoreContext.helpSetCaption(info_caption(first));
    std::string text;
    // A list with selected entries comes before the test for an open drop-down, so it is explained
    // by its entries even when both apply.
    if (e != nullptr && e->Kind == 'L' && e->HasSelectedEntries) {
        text = e->SearchResultList ? vx::category_text_list(*e) : vx::info_text_with_values(ids, *e);
        vx::gCoreContext.helpLoadText(text, 1);
    } else if (e != nullptr && e->DropDownOpen) {
        text = vx::info_text_with_values(ids, *e);
        vx::gCoreContext.helpLoadText(text, 1);
        vx::gCoreContext.helpSetTitle("");
    } else if (e != nullptr) {
        text = compose(ids, e);
        vx::gCoreContext.helpLoadText(text, 1);
        std::string edit = e->EditText;
        // Line breaks become blanks because the content of the field is shown in the title. An
        // inserted blank cannot match again, so the search may resume at the same position.
        for (auto q = edit.find("\r\n"); q != std::string::npos; q = edit.find("\r\n", q)) edit.replace(q, 2, " ");
        vx::gCoreContext.helpSetTitle("   " + e->PageCaption + ": " + edit);
    } else {
        text = compose(ids, nullptr);
        // The value is normalised before it is escaped, so the normalising does not work on the
        // RTF codes that rtf_value adds.
        if (!value.empty()) {
            std::string v = value;
            P_NormalizeText(v, 1);
            vx::replace_first_ci(text, "%%", rtf_value(v));
        }
        vx::gCoreContext.helpLoadText(text, 1);
        vx::gCoreContext.helpSetTitle("   " + title);
    }
    // Set after the text is built, so this setting wins over any made while building it.
    vx::gCoreContext.helpSetIdButton(vx::gCoreContext.helpIdSwitch() == 1, first);
    vx::gCoreContext.helpArrange();
    if (show) vx::gCoreContext.helpWindowShow();
}

// Shows manufacturer data with template 600. Its nine placeholders take the six address columns,
// the mail, the links and the remark, in that order. Column 8 is the picture and is not part of
// the text.
void P_ShowInfoTemplate600(char kind, const std::string& makerLine, const std::string& remark)
{
    if (!vx::gCoreContext.uiVisible()) return;
    const std::vector<std::string> cols = maker_columns(makerLine);
    std::string text = compose({600}, nullptr);
    std::vector<std::string> values;
    for (std::size_t i = 0; i < 6; ++i) values.push_back(rtf_value(col(cols, i)));
    const std::string mail = vx::trim_blanks(col(cols, 6));
    vx::gCoreContext.helpSetMail(mail);
    values.push_back(rtf_value(mail));
    values.push_back(rtf_value(vx::gCoreContext.helpSetLinks(col(cols, 7))));
    const std::string picture = col(cols, 8);
    // For kind 'W' the picture key is also kept in the context. Other kinds just show the picture.
    if (kind == 'W') vx::gCoreContext.storeMakerPicKey(picture);
    values.push_back(remark_text(remark));
    vx::fill_placeholders(text, values);
    P_NormalizeText(text, 1);
    vx::gCoreContext.helpSetPlacement(1);
    vx::gCoreContext.helpSetView(0);
    vx::gCoreContext.helpLoadText(text, 1);
    vx::gCoreContext.helpSetCaption(f_Text2(st[1385]));
    vx::gCoreContext.helpLoadPicture(picture);
    vx::gCoreContext.helpArrange();
    vx::gCoreContext.refreshCurrentPage();
    vx::gCoreContext.helpWindowShow();
}

// A semicolon in helpText decides what it is: without one it is a plain remark for template 680,
// with one it is a catalogue line for the sheet of the field.
void P_ShowFieldHelp(std::int32_t fieldId, const std::string& helpText, const std::string& makerLine, char,
                     std::int32_t, const std::string&)
{
    if (!vx::gCoreContext.uiVisible()) return;
    vx::gCoreContext.helpSetPlacement(1);
    vx::gCoreContext.helpSetView(0);
    if (helpText.find(';') == std::string::npos) {
        std::string text = compose({680}, nullptr), first;
        f_ExpandTextRefs(rtf_value(helpText), true, first);
        vx::replace_first_ci(text, "%%", first);
        vx::gCoreContext.helpLoadText(text, 1);
        vx::gCoreContext.helpSetCaption(f_Text2(st[1385]));
        vx::gCoreContext.helpSetIdButton(false, 0);
        vx::gCoreContext.helpSetTitle("   " + f_Text2(st[2785]));
    } else {
        const std::vector<std::string> cols = maker_columns(makerLine);
        vx::gCoreContext.helpSetMail(vx::trim_blanks(col(cols, 6)));
        vx::gCoreContext.helpSetLinks(col(cols, 7));
        vx::gCoreContext.helpLoadPicture(col(cols, 8));
        std::string text;
        // The line is not empty here, so product sheets take type and remark from the project
        // record and not from the highlighted entry. The call comes after the mail, links and
        // picture are set and before the caption, because a manufacturer sheet sets all of these
        // itself: its mail and links replace those above, while the caption below replaces its
        // own.
        f_FieldInfoDynamicText(fieldId, false, helpText, text);
        vx::gCoreContext.helpSetCaption(info_caption(fieldId));
        vx::gCoreContext.helpLoadText(text, 1);
        vx::gCoreContext.helpArrange();
    }
    vx::gCoreContext.refreshCurrentPage();
    vx::gCoreContext.helpArrange();
    vx::gCoreContext.helpWindowShow();
}

// Collects one bit for each notice whose print setting is not 2 and whose data is present. A
// project remark (1) and data in SubAdresse[3] (4) give 5. P_ShowPendingNotices reads the same
// bits, so both must change together.
std::int32_t f_PendingNoticeFlags()
{
    if (!vx::gCoreContext.uiVisible()) return 0;
    std::int32_t flags = 0;
    if (UserCfg.DruBem.Code != 2 && (vx::gCoreContext.projectTextHasLines() || f_HasText(vx::trim_blanks(EDaten.AdrE.Bemerkung.Text))))
        flags |= 1;
    if (UserCfg.DruBV.Code != 2 && f_AddressHasData(EDaten.AdrE.SubAdresse[2])) flags |= 2;
    if (UserCfg.DruBSM.Code != 2 && f_AddressHasData(EDaten.AdrE.SubAdresse[3])) flags |= 4;
    if (UserCfg.DruFirma.Code != 2 && f_AddressHasData(EDaten.AdrE.SubAdresse[4])) flags |= 8;
    return flags;
}

void P_ShowPendingNotices(std::int32_t flags)
{
    if (!vx::gCoreContext.uiVisible()) return;
    std::vector<std::string> notices;
    if (flags & 1) notices.push_back(f_MeldText(20400));
    if (flags & 2) {
        // The operator code selects the wording. A code outside 1 to 5 adds no notice even though
        // the bit is set.
        switch (CommonData0.BetreiberBez.Code) {
        case 1: notices.push_back(f_MeldText(20402)); break;
        case 2: notices.push_back(f_MeldText(20404)); break;
        case 3: notices.push_back(f_MeldText(20406)); break;
        case 4: notices.push_back(f_MeldText(20408)); break;
        case 5: notices.push_back(f_MeldText(20407)); break;
        default: break;
        }
    }
    if (flags & 4) notices.push_back(f_MeldText(20410));
    if (flags & 8) notices.push_back(f_MeldText(20412));
    std::string list;
    // Each notice is escaped by itself, so the paragraph codes between them remain markup. Flags
    // of 5 give two notices separated by an empty paragraph.
    for (const std::string& n : notices) list += (list.empty() ? "" : "\\par \\par ") + rtf_value(n);
    // With nothing to report the window keeps its content and is not opened.
    if (list.empty()) return;
    std::string text = compose({690}, nullptr);
    vx::replace_first_ci(text, "%%", list);
    P_NormalizeText(text, 1);
    vx::gCoreContext.helpSetPlacement(1);
    vx::gCoreContext.helpSetView(0);
    vx::gCoreContext.helpLoadText(text, 1);
    vx::gCoreContext.helpSetCaption(f_Text2(st[1385]));
    vx::gCoreContext.helpArrange();
    vx::gCoreContext.helpWindowShow();
}
