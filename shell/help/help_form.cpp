/*
 * Runs the help window: a header with title, picture or document buttons, a row of web links, and
 * the help text below. View selects the layout: 0 is the title alone, 1 the picture with mail and
 * links, 2 the portal picture with its documents. P_SetLinks, P_LoadPicture and P_PortalDocuments
 * fill in the content, the last two also setting View, but they do not place anything; P_Arrange
 * must follow and derives visibility and positions from that state. Pictures come from a local
 * store or from the portal. P_CreateHilfeForm makes the one window, which gHelpWindow owns.
 */
#include "shell/help/help_form.h"

#include "core/codes/codes.h"
#include "core/environment/environment_state.h"
#include "core/files/file_utils.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "exchange/exchange_service.h"
#include "platform/system/files.h"
#include "platform/widgets/jpeg.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/bitmap_library.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace {
// The texts used here, by their number in the text table.
namespace help_form_text {
constexpr int Help = 1385; // Help|Help
} // namespace help_form_text
} // namespace

using vx::widgets::TBitmap;
using vx::widgets::TColor;

namespace {

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0x000000;
constexpr int kButtonHeight = 28, kButtonWidth = 60, kMailLeft = 10;
constexpr int kPictureBoxHeight = 117; // header height of view 1 less 3
constexpr int kPictureLeft = 12;
// Link and Doc are called with 1 up to these limits, so the window's button arrays need at least
// as many entries.
constexpr int kMaxLinks = 8, kMaxDocs = 10;
// The store's index is a short text file; anything larger is no index.
constexpr std::int64_t kMaxIndexBytes = 1 << 20;
// Web documents open as document 133 of the opener.
constexpr std::int32_t kWebDocument = 133;

// Code has to be in capitals, because f_DocKindCode hands over its result in capitals; Text is a
// number in the text table.
struct TDocKind {
    const char* Code;
    int Text;
};
constexpr TDocKind kDocKinds[] = {
    {"AA", 278},   {"BA", 362},   {"CE", 523},   {"DB", 575},   {"HB", 1168},  {"HE", 1169},  {"IN", 1253},
    {"LE", 1444},  {"MA", 1654},  {"PA", 1930},  {"PB", 1997},  {"PI", 1956},  {"PL", 1951},  {"PR", 1990},
    {"PU", 1931},  {"SA", 2244},  {"TB", 2360},  {"VA", 2530},  {"ZR", 2692},  {"ZU", 2734},
};

// Accepts a number only if it fills the whole trimmed text: "12x" and blanks are refused. A minus
// sign passes, so callers check the range. After a refusal v may have changed, as "12x" stores 12.
bool parse_number(std::string_view t, std::int64_t& v)
{
    t = vx::trim_blanks_view(t);
    if (t.empty()) return false;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && p == t.data() + t.size();
}

// Cuts at the last dot, so "a.b.pdf" gives "a.b"; a name without a dot stays whole.
std::string file_stem(const std::string& name)
{
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

vx::TColourScheme& scheme() { return vx::gForms.Colours; }

} // namespace

namespace vx {

THelpWindowState gHelpWindow;

// The fresh state also destroys the window held by the old one, so pointers obtained from
// P_CreateHilfeForm must not be used afterwards.
void reset_help_window_state() { gHelpWindow = THelpWindowState{}; }

bool load_help_picture(const std::string& folder, const std::string& name, TBitmap& picture)
{
    // Emptied first, so that the early exits below leave no earlier picture behind.
    picture = TBitmap{};
    if (name.empty()) return false;
    const std::string idx = folder + "vbx_FLG.idx", jps = folder + "vbx_FLG.jps";
    std::string index;
    if (!vx::sys::read_file_whole(idx, index, -1, kMaxIndexBytes)) return false;
    const std::int64_t size = vx::sys::file_size(jps);
    if (size <= 0) return false;
    std::size_t pos = 0;
    while (pos < index.size()) {
        std::size_t end = index.find('\n', pos);
        // The last line may lack its line break; it then reaches to the end of the text.
        if (end == std::string::npos) end = index.size();
        std::string_view line(index.data() + pos, end - pos);
        pos = end + 1;
        // Takes off the CR of a CR LF line end, which would otherwise stay attached to the length
        // field.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto s1 = line.find(';');
        if (s1 == std::string_view::npos || line.substr(0, s1) != name) continue;
        const std::string_view rest = line.substr(s1 + 1);
        const auto s2 = rest.find(';');
        // Both start outside the valid range. The check compares length with size - offset, as a
        // sum of two huge numbers could overflow: with size 1000 and offset 900, a length of 100
        // fits and 101 is refused. This also bounds the buffer allocated below.
        std::int64_t offset = -1, length = -1;
        // The first line of the name decides; its slice must lie in the file.
        if (s2 == std::string_view::npos || !parse_number(rest.substr(0, s2), offset) ||
            !parse_number(rest.substr(s2 + 1), length) || offset < 0 || length <= 0 || offset > size ||
            length > size - offset)
            return false;
        std::ifstream in(vx::sys::os_path(jps), std::ios::binary);
        if (!in) return false;
        std::string slice(static_cast<std::size_t>(length), '\0');
        in.seekg(offset);
        // A read that delivers fewer bytes than asked for counts as a failure.
        if (!in.read(slice.data(), length)) return false;
        if (!vx::widgets::decode_jpeg(reinterpret_cast<const unsigned char*>(slice.data()), slice.size(), picture)) {
            // A failed decode may have written part of the picture, so it is emptied again.
            picture = TBitmap{};
            return false;
        }
        return true;
    }
    return false;
}

// Turns a semicolon list into sorted button data. A sort key of one digit plus the label is built
// for each document: "2" for JPEG pictures, "1" for the rest, so pictures come last. "Pic_1.jpg"
// gets the key "2Pic_1" and ends up with the label "Pic 1".
std::vector<TDocButton> portal_doc_buttons(const std::string& documents,
                                           const std::function<std::string(const std::string&)>& address)
{
    std::vector<std::pair<std::string, std::string>> lines; // key, address
    std::size_t s = 0;
    // An empty part also uses up one of the ten turns. Setting s past the end after the last part
    // stops the loop.
    for (int taken = 0; taken < kMaxDocs && s <= documents.size() && !documents.empty(); ++taken) {
        const auto semi = documents.find(';', s);
        const std::string part = documents.substr(s, semi == std::string::npos ? std::string::npos : semi - s);
        s = semi == std::string::npos ? documents.size() + 1 : semi + 1;
        if (part.empty()) continue;
        const std::string url = address(part);
        const auto slash = url.rfind('/');
        const std::string file = slash == std::string::npos ? url : url.substr(slash + 1);
        const std::string ext = vx::cp1252_upper(f_FileExt(file));
        const bool picture = ext == "JPG" || ext == "JPEG";
        lines.emplace_back(picture ? "2" + file_stem(file) : "1" + f_DocKindText(file_stem(file)), url);
    }
    // Compares without regard to case; equal keys are ordered by address, so the result does not
    // depend on the order in the list.
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        const std::string ka = vx::cp1252_upper(a.first), kb = vx::cp1252_upper(b.first);
        return ka != kb ? ka < kb : a.second < b.second;
    });
    std::vector<TDocButton> buttons;
    for (const auto& [key, url] : lines) {
        TDocButton b;
        // The leading digit has done its sorting work; it now selects the glyph and is cut off the
        // label.
        b.GlyphName = key[0] == '2' ? "PORTAL_BILD" : "PORTAL_PDF";
        b.Label = key.substr(1);
        std::replace(b.Label.begin(), b.Label.end(), '_', ' ');
        b.URL = url;
        buttons.push_back(b);
    }
    return buttons;
}

} // namespace vx

// Reads the two-letter kind from the end of a name given without its extension, in either of two
// forms: "Foo!CE!" and "Foo_ce" both give "CE". Names of up to three characters give an empty
// code, so "_CE" alone does not count.
std::string f_DocKindCode(const std::string& fileName)
{
    if (fileName.size() <= 3) return "";
    const std::string up = vx::cp1252_upper(fileName);
    if (up.size() >= 4) {
        const std::string last4 = up.substr(up.size() - 4);
        if (last4.front() == '!' && last4.back() == '!') return last4.substr(1, 2);
    }
    const std::string last3 = up.substr(up.size() - 3);
    if (last3.front() == '_') return last3.substr(1);
    return "";
}

// An unknown or empty code matches no table entry, and the name itself then serves as the label.
std::string f_DocKindText(const std::string& fileName)
{
    const std::string code = f_DocKindCode(fileName);
    for (const TDocKind& k : kDocKinds)
        if (code == k.Code) return f_Text1(st[k.Text]);
    return fileName;
}

void THilfeImage::Click()
{
    TImage::Click();
    // A click on the picture needs both the loaded portal index and a link; without them it does
    // nothing beyond the base class.
    if (f_PortalIndexLoaded() && !Link.empty()) f_OpenWebDocument(kWebDocument, Link, false);
}

void TURLSpeedButton::Click()
{
    TSpeedButton::Click();
    if (URL.empty()) return;
    // Set before the document opens, for document buttons alone; THilfeForm::DoClose clears it
    // again.
    if (ButtonKind == 2) vx::gForms.HelpLinkPageShown = true;
    f_OpenWebDocument(kWebDocument, URL, false);
}

// Kind 2 paints its own face over the base drawing, leaving the outermost pixel as the frame:
// white ground, glyph on the left, label from 32 on. Other kinds keep the base look with the glyph
// given by SetGlyph.
void TURLSpeedButton::Paint(vx::widgets::TCanvas& canvas)
{
    TSpeedButton::Paint(canvas);
    if (ButtonKind != 2) return;
    canvas.BrushColor = kWhite;
    canvas.FillRect({1, 1, Width() - 1, Height() - 1});
    if (!GlyphName.empty() && BitmapList) {
        TvxBitmap* bitmap = BitmapList->f_Bitmap(GlyphName);
        if (bitmap != nullptr) {
            canvas.Draw(8, 2, *bitmap);
            // Each bitmap obtained from f_Bitmap is handed back after use, here and in the other
            // methods of the window.
            P_ReleaseBitmap(bitmap);
        }
    }
    vx::widgets::TFont f = canvas.Font;
    f.Name = "Arial";
    f.Size = 9;
    f.Style = 0;
    f.Color = kBlack;
    canvas.Font = f;
    canvas.TextOut(32, 3, Label);
}

// Sets what does not depend on the content; the window starts hidden, and positions are left to
// P_Arrange.
THilfeForm::THilfeForm()
{
    SetVisible(false);
    enter_form(fkHelp, kind_range(fkE2B, fkErg1));
    BackColour = scheme().HelpBack;
    PageNo = 0;
    BorderIcons = vx::widgets::biSystemMenu | vx::widgets::biMinimize | vx::widgets::biMaximize;
    BorderStyle = vx::widgets::TBorderStyle::Sizeable;
    SetCaption(f_Text2(st[help_form_text::Help]));
    SetColor(vx::widgets::clWindow);
    vx::widgets::TFont font = Font();
    P_SetFont(font, -1);
    SetFont(font);
    StayOnTop = true;
    ToolWindow = true;
    SetBounds(Left(), Top(), vx::gForms.Metrics.HelpWidth, vx::gForms.Metrics.HelpHeight);
    HeaderPanel.SetColor(kWhite);
    HelpImage.SetTransparent(false);
    HiddenBevel.SetVisible(false);
    HeaderBevel.SetColor(kBlack);
    TitleLabel.SetTransparent(false);
    TitleLabel.SetColor(kWhite);
    // Copied from the window's font, so the title shares its typeface and differs in size, style
    // and colour.
    vx::widgets::TFont title = font;
    title.Size = 9;
    title.Style = 0;
    title.Color = kBlack;
    TitleLabel.SetFont(title);
    MarginStrip.SetTransparent(false);
    MarginStrip.SetColor(scheme().HelpBack);
    HelpText.SetColor(scheme().HelpBack);
    HelpText.ReadOnly = true;
    SaveButton.SetCaption("SAVE");
    SaveButton.SetVisible(false);
    MailButton.Flat = true;
    if (BitmapList) {
        if (TvxBitmap* glyph = BitmapList->f_Bitmap("SB_MAIL")) {
            MailButton.SetGlyph(*glyph);
            P_ReleaseBitmap(glyph);
        }
    }
    // Reads MailAddress at the time of the click, so the address can change later without a new
    // handler.
    MailButton.OnClick = [this] {
        if (!MailAddress.empty()) f_SendMail(MailAddress, "", "");
    };
    MailButton.SetVisible(false);
    IdButton.SetVisible(false);
    for (auto& b : LinkButtons) {
        b = std::make_unique<TURLSpeedButton>(this, 1);
        b->SetVisible(false);
    }
    // These buttons are children of the header panel and the link buttons children of the window,
    // so P_Arrange gives their positions in different coordinates.
    for (auto& b : DocButtons) {
        b = std::make_unique<TURLSpeedButton>(&HeaderPanel, 2);
        b->SetVisible(false);
    }
}

// Views other than 0 and 1 get the tall header. kPictureBoxHeight depends on the 120 of view 1 and
// has to change with it.
int THilfeForm::header_height(int view) { return view == 0 ? 30 : view == 1 ? 120 : 222; }

void THilfeForm::P_SetLinks(const std::string& list)
{
    // All buttons are emptied first, because the new list may be shorter than the last one.
    for (auto& b : LinkButtons) {
        b->URL.clear();
        b->SetHint("");
        b->SetVisible(false);
        b->SetShowHint(false);
    }
    const std::string part = vx::trim_blanks(list.substr(0, list.find(';')));
    int n = 0;
    std::size_t start = 0;
    while (start <= part.size() && n < kMaxLinks && !part.empty()) {
        const auto comma = part.find(',', start);
        const std::string entry =
            vx::trim_blanks(part.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        start = comma == std::string::npos ? part.size() + 1 : comma + 1;
        if (entry.empty()) continue;
        std::string name, address;
        const auto colon = entry.find(':');
        if (colon != std::string::npos) {
            name = entry.substr(0, colon);
            address = entry.substr(colon + 1);
        } else {
            name = f_FileExt(entry);
            address = entry;
        }
        if (vx::cp1252_upper(address).find("WWW.") == std::string::npos) address = "www." + address;
        // Counts entries that are not empty, so the buttons fill from 1 without gaps; P_Arrange
        // relies on this when it places them by number.
        TURLSpeedButton& b = Link(++n);
        b.URL = address;
        b.Label = name;
        b.SetVisible(true);
        b.SetHint(name + " - " + address);
        b.SetShowHint(true);
        b.GlyphName = vx::cp1252_upper(f_FlagPictureName(f_FlagCodeFromIso(name)));
        TvxBitmap* glyph = BitmapList ? BitmapList->f_Bitmap(b.GlyphName) : nullptr;
        if (glyph == nullptr) {
            // With no flag picture for the name the general symbol is used; if that is missing
            // too, the glyph is emptied so that none remains from an earlier list.
            b.GlyphName = "SB_INTERNET";
            glyph = BitmapList ? BitmapList->f_Bitmap(b.GlyphName) : nullptr;
        }
        if (glyph != nullptr) {
            b.SetGlyph(*glyph);
            P_ReleaseBitmap(glyph);
        } else {
            b.SetGlyph(TBitmap{});
        }
    }
}

// Lays the window out from View, the link addresses and the document list, and can be repeated at
// will. It goes from top to bottom: y is the lower edge of what has been placed, and the text
// takes the rest.
void THilfeForm::P_Arrange()
{
    SaveButton.SetCaption("SAVE");
    SaveButton.SetVisible(false);
    SaveButton.SetBounds(10, 0, kButtonWidth, kButtonHeight);
    HelpImage.SetVisible(View != 0);
    MailButton.SetVisible(View == 1 && !MailAddress.empty());
    for (auto& b : LinkButtons) b->SetVisible(View == 1 && !b->URL.empty());
    std::vector<std::string> parts;
    {
        std::size_t s = 0;
        const std::string& d = HelpImage.Documents;
        while (s <= d.size() && !d.empty()) {
            const auto semi = d.find(';', s);
            parts.push_back(d.substr(s, semi == std::string::npos ? std::string::npos : semi - s));
            if (semi == std::string::npos) break;
            s = semi + 1;
        }
    }
    const bool anyDoc = std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return !p.empty(); });
    for (int j = 1; j <= kMaxDocs; ++j) {
        const bool has = static_cast<std::size_t>(j) <= parts.size() && !parts[static_cast<std::size_t>(j - 1)].empty();
        // One document is enough to show the whole column of ten buttons; those without a document
        // are disabled instead of hidden.
        Doc(j).SetVisible(anyDoc && View == 2);
        Doc(j).SetEnabled(View == 2 && has);
    }
    const int cw = ClientWidth();
    const int hh = header_height(View);
    HeaderPanel.SetBounds(0, 1, cw, hh);
    TitleLabel.SetVisible(View == 0 || View > 2);
    TitleLabel.SetBounds(1, hh - 25, cw - 2, 24);
    HiddenBevel.SetVisible(false);
    HeaderBevel.SetVisible(true);
    if (IdButton.Visible()) IdButton.SetBounds(cw - 52, hh - 25, 50, 22);
    int y = hh + 1;
    if (View == 1) {
        const int first = MailButton.Visible() ? kMailLeft + kButtonWidth + 2 : kMailLeft;
        if (MailButton.Visible()) MailButton.SetBounds(kMailLeft, y, kButtonWidth, kButtonHeight);
        int n = 0;
        for (auto& b : LinkButtons)
            if (!b->URL.empty()) ++n;
        // The links share the space right of the mail button, at most 60 wide each. With a client
        // width of 400 and the mail button shown, first is 72: eight links get (400 - 72 - 8) / 8
        // - 2 = 38, while four would get 78 and are held at 60.
        const int w = n == 0 ? kButtonWidth : std::min(kButtonWidth, (cw - first - 8) / n - 2);
        for (int i = 1; i <= kMaxLinks; ++i)
            if (Link(i).Visible()) Link(i).SetBounds(first + (i - 1) * (w + 2), y, w, kButtonHeight);
        y += kButtonHeight;
    }
    if (View == 2) {
        // Without a picture a width of 188 is assumed, so that the document buttons keep a
        // sensible left edge.
        const TBitmap& pic = HelpImage.Picture();
        // The box keeps the height it took; its width follows the picture.
        const int picW = pic.Height > 0 ? pic.Width * HelpImage.Height() / pic.Height : 188;
        HelpImage.Stretch = pic.Height > 0;
        HelpImage.SetWidth(picW);
        int z = 1;
        for (int j = 1; j <= kMaxDocs; ++j) {
            TURLSpeedButton& b = Doc(j);
            if (!b.Visible()) continue;
            // Ten buttons share the header height: 222 / 10 gives 22 each, so a full column ends
            // at 221, just inside the header.
            const int h = hh / 10;
            int left = HelpImage.Left() + picW + 2;
            int width = HeaderPanel.Width() - left - 1;
            // Narrow windows keep the buttons readable: with a panel of 400 and left at 210 there
            // would be 189, so left moves to 200 and the width becomes 199. The buttons may then
            // cover part of the picture.
            if (width < 200) {
                left = HeaderPanel.Width() - 200;
                width = HeaderPanel.Width() - left - 1;
            }
            b.SetBounds(left, z, width, h);
            z += h;
        }
        y = std::max(z, y);
    }
    HeaderBevel.SetBounds(0, y, cw, 2);
    y += 1;
    // In a very low window nothing is left for the text; the limit keeps the height from becoming
    // negative.
    const int rest = std::max(0, ClientHeight() - y);
    MarginStrip.SetBounds(0, y, 10, rest);
    HelpText.SetBounds(10, y, std::max(0, cw - 10), rest);
}

// Switches to view 1 and shows a picture from the local store. The name is put into capitals,
// since the index lookup compares exactly.
void THilfeForm::P_LoadPicture(const std::string& name)
{
    View = 1;
    HelpImage.SetBounds(kPictureLeft, 1, 400, kPictureBoxHeight);
    HelpImage.Stretch = false;
    HelpImage.SetVisible(true);
    HelpImage.Link.clear();
    HelpImage.Spare.clear();
    TBitmap picture;
    if (vx::load_help_picture(ProgramFolder, vx::cp1252_upper(name), picture)) {
        // Proportional: a low picture keeps its size and is centred in the
        // height, a high one is scaled to the box's height.
        if (picture.Height < kPictureBoxHeight) {
            // A picture 57 high gets the top 1 + (117 - 57) / 2 = 31. In the other branch one of
            // 300 by 234 is scaled to 150 by 117. The width is limited to 400 in both.
            HelpImage.SetBounds(kPictureLeft, 1 + (kPictureBoxHeight - picture.Height) / 2,
                                std::min(400, picture.Width), picture.Height);
        } else {
            HelpImage.Stretch = true;
            HelpImage.SetBounds(kPictureLeft, 1, std::min(400, picture.Width * kPictureBoxHeight / picture.Height),
                                kPictureBoxHeight);
        }
        HelpImage.SetPicture(picture);
    } else {
        // An unknown name empties the image, so the picture of the previous topic does not stay on
        // screen.
        HelpImage.SetPicture(TBitmap{});
    }
}

// Needs View to be set beforehand, because the box height is taken from it: 219 in view 2. Lower
// pictures are centred in that height.
void THilfeForm::P_PortalPicture(const std::string& address)
{
    if (!f_PortalIndexLoaded()) return;
    const int boxH = header_height(View) - 3;
    HelpImage.SetBounds(kPictureLeft, 1, HelpImage.Width(), boxH);
    HelpImage.Stretch = false;
    HelpImage.SetVisible(true);
    TBitmap picture;
    // An empty address skips the download; it and a failed download both lead to the substitute
    // picture from the pack.
    if (address.empty() || !f_DownloadJpeg(address, picture)) picture = *f_PackPicture("portal_nopic");
    if (picture.Height > 0 && picture.Height < boxH)
        HelpImage.SetBounds(kPictureLeft, 1 + (boxH - picture.Height) / 2, HelpImage.Width(), picture.Height);
    HelpImage.SetPicture(picture);
}

// Switches to view 2 and takes the documents and picture link from the table that belongs to the
// kind. An unknown kind or an index outside its table leaves both empty and base at 0.
void THilfeForm::P_PortalDocuments(char kind, std::int32_t index, bool pictureOnly, const std::string& name,
                                   const std::string&)
{
    if (!f_PortalIndexLoaded()) return;
    View = 2;
    HelpImage.Documents.clear();
    HelpImage.Link.clear();
    HelpImage.Spare.clear();
    std::int32_t base = 0;
    if ((kind == 'S' || kind == 'V') && vx::flue_items::in_table(index)) {
        base = 1000;
        HelpImage.Documents = EDaten.AKManE[index].PortalPfadListe.Text;
        HelpImage.Link = EDaten.AKManE[index].PortalJpgURL.Text;
    } else if (kind == 'W' && index >= 1 && index <= 30) {
        base = 2000;
        HelpImage.Documents = EDaten.WerzE[index].PortalPfadListe.Text;
        HelpImage.Link = EDaten.WerzE[index].PortalJpgURL.Text;
    }
    // Documents without a picture of their own get the general document picture as the link.
    if (!HelpImage.Documents.empty() && HelpImage.Link.empty()) HelpImage.Link = P_PortalFileUrl("docpic.jpg");
    if (pictureOnly) {
        // The empty list makes P_Arrange hide the document buttons; their old contents are cleared
        // below as well.
        HelpImage.Documents.clear();
        HelpImage.Link = P_PortalProductPictureUrl(base, -1, name);
        for (auto& b : DocButtons) {
            b->SetCaption("");
            b->URL.clear();
            b->GlyphName.clear();
            b->Label.clear();
        }
    } else {
        const std::vector<vx::TDocButton> buttons =
            vx::portal_doc_buttons(HelpImage.Documents, [](const std::string& part) { return P_PortalFileUrl(part); });
        // Runs over the full set of buttons: those beyond the list take the values of an empty
        // entry, so no address of the previous product remains clickable.
        for (int j = 1; j <= kMaxDocs; ++j) {
            TURLSpeedButton& b = Doc(j);
            b.SetCaption("");
            const vx::TDocButton none;
            const vx::TDocButton& d =
                static_cast<std::size_t>(j) <= buttons.size() ? buttons[static_cast<std::size_t>(j - 1)] : none;
            b.GlyphName = d.GlyphName;
            b.Label = d.Label;
            b.URL = d.URL;
        }
    }
    // Comes last, when the link is settled in both branches and View already gives the box height.
    P_PortalPicture(HelpImage.Link);
}

// Key 27 is Escape. True tells KeyDown that the key has been used.
bool THilfeForm::f_HelpKey(int key, std::uint8_t)
{
    if (key == 27) {
        Close();
        return true;
    }
    return false;
}

void THilfeForm::KeyDown(int& key, std::uint8_t shift)
{
    if (f_HelpKey(key, shift)) {
        // Zeroing the key marks it as handled; other keys go on to the base class.
        key = 0;
        return;
    }
    TvxForm::KeyDown(key, shift);
}

void THilfeForm::DoClose(bool& allow)
{
    vx::gForms.HelpLinkPageShown = false;
    TvxForm::DoClose(allow);
}

// Moves the window below the main window when it starts above that window's lower edge and
// overlaps it sideways. The lower edge stays where it was: with below at 150, a window at 100 and
// 500 high moves down 50 and becomes 450 high. HelpMinHeight takes precedence, and the lower edge
// then moves down.
void THilfeForm::Ausrichten()
{
    TvxForm::Ausrichten();
    const TvxForm* main = FormTable[fkMain];
    if (main == nullptr || !main->Visible() || !Visible()) return;
    const int below = main->Top() + main->Height() + 2;
    // A window that is already lower, or wholly to the right or left of the main window, stays
    // where it is.
    if (Top() >= below || Left() >= main->Left() + main->Width() || Left() + Width() <= main->Left()) return;
    const int height = std::max(vx::gForms.Metrics.HelpMinHeight, Height() - (below - Top()));
    SetBounds(Left(), below, Width(), height);
    P_Arrange();
}

void THilfeForm::Resize()
{
    TvxForm::Resize();
    P_Arrange();
}

// Makes the window on the first call and hands out the same one later. Without a user interface
// the result is null, so callers have to check it; the window stays owned by gHelpWindow.
THilfeForm* P_CreateHilfeForm()
{
    if (!vx::gForms.HasUserInterface) return nullptr;
    auto& h = vx::gHelpWindow;
    if (!h.Form) h.Form = std::make_unique<THilfeForm>();
    return h.Form.get();
}
