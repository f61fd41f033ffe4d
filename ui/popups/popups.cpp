/*
 * Builds and drives the small extra windows: the hint window, the calendar for date rows, the
 * graphics tree view and two info pop-ups. gPopups owns them all, and the creating functions hand
 * out plain pointers or references into it. A hint runs from the application's OnShowHint handler
 * through CalcHintRect and ActivateHint to Paint, which wraps the caption again on the real
 * canvas. The calendar opens on the date of the active row, MouseDown moves the chosen day, and
 * Click writes it back in the same short date format that the next opening parses.
 */
#include "ui/popups/popups.h"

#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/records/working_records.h"
#include "exchange/exchange_service.h"
#include "platform/regional/regional.h"
#include "platform/widgets/application.h"
#include "shell/shell_service.h"
#include "texts/info/help_texts.h"
#include "texts/languages/languages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"

#include <chrono>
#include <ctime>

using namespace vx::widgets;

namespace vx {
TPopupState gPopups;
// Assigning a fresh state destroys the windows gPopups owns, so pointers and references obtained
// earlier from the P_Create functions or P_InstallHintWindow dangle afterwards.
void reset_popup_state() { gPopups = TPopupState{}; }
} // namespace vx

namespace {
const TColor kHeadingLine = rgb(158, 186, 143);
constexpr int kPadding = 2;

// With start position 0, rfind can match at the very beginning and nowhere else, so a long hint is
// not searched through.
bool has_prefix(const std::string& hint, const char* prefix) { return hint.rfind(prefix, 0) == 0; }
} // namespace

// --- Hint window -----------------------------------------------------------

TvxHintWindowClass::TvxHintWindowClass()
{
    BorderStyle = TBorderStyle::None;
    SetVisible(false);
    TFont f = Font();
    f.Name = "Arial";
    SetFont(f);
    SetColor(rgb(255, 255, 225));
}

// Splits the text at CR, LF or CR LF, then fills lines word by word. A word wider than the width
// is not broken but gets a line of its own. Empty text gives one empty line, and a trailing line
// break adds an empty last line, so the result has at least one entry.
std::vector<std::string> TvxHintWindowClass::wrap(TCanvas* canvas, const std::string& text, int width)
{
    auto measure = [&](const std::string& s) {
        if (canvas) return canvas->TextWidth(s);
        // Without a canvas the window's own font decides the widths, so callers set it before
        // wrapping. With no backend either, each byte counts as 6 pixels.
        return backend() ? backend()->text_width(Font(), s) : static_cast<int>(s.size()) * 6;
    };
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t nl = text.find_first_of("\r\n", start);
        const std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // Word-wrap the paragraph.
        std::string line;
        std::size_t p = 0;
        while (p < para.size()) {
            std::size_t e = para.find(' ', p);
            // The blank stays attached to the word before it, so joining words needs no separator,
            // and the blank counts towards the measured width.
            const std::string word = para.substr(p, e == std::string::npos ? std::string::npos : e - p + 1);
            if (!line.empty() && measure(line + word) > width) {
                lines.push_back(line);
                line.clear();
            }
            line += word;
            p = e == std::string::npos ? para.size() : e + 1;
        }
        lines.push_back(line);
        if (nl == std::string::npos) break;
        // CR LF is skipped as one break. Stepping by 1 there would turn the LF into a second,
        // empty paragraph.
        start = nl + ((text[nl] == '\r' && nl + 1 < text.size() && text[nl + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

// Returns a rectangle at the origin, so Right and Bottom are the width and height. Without a
// backend, a one-line hint of 20 characters gives 20 * 6 + 8 = 128 wide and 13 + 4 = 17 high. The
// 4 extra pixels keep Paint's wrap width, Width() - 4, above the widest line measured here.
TRect TvxHintWindowClass::CalcHintRect(int maxWidth, const std::string& hint)
{
    TFont f = Font();
    f.Size = vx::gForms.Metrics.HintFontSize;
    SetFont(f);
    const auto lines = wrap(nullptr, hint, maxWidth);
    int w = 0;
    for (const auto& l : lines) w = std::max(w, backend() ? backend()->text_width(f, l) : static_cast<int>(l.size()) * 6);
    const int lh = backend() ? backend()->text_height(f) : 13;
    return {0, 0, w + 2 * kPadding + 4, static_cast<int>(lines.size()) * lh + 2 * kPadding};
}

bool TvxHintWindowClass::ActivateHint(TRect rect, const std::string& hint)
{
    TFont f = Font();
    f.Charset = f_LanguageCharset();
    SetFont(f);
    // The markers take three characters, so a text this short would have nothing left to show
    // after Paint cuts them off.
    if (hint.size() <= 3) return false;
    // The caller may have measured at the full screen width. A box wider than 200 is laid out
    // afresh at 400, so a single line of 600 pixels becomes several lines with the same top left
    // corner.
    if (rect.Right - rect.Left > 200) {
        const TRect r = CalcHintRect(400, hint);
        rect = {rect.Left, rect.Top, rect.Left + r.Right, rect.Top + r.Bottom};
    }
    // Works on the final size, hence after the new layout. The box grows by 32 x 16, is centred on
    // the old left edge and ends 60 pixels above the old top: 100 x 50 at (500, 400) becomes 132 x
    // 66 at (434, 274).
    if (has_prefix(hint, "#G")) {
        const int w = rect.Right - rect.Left + 32;
        const int h = rect.Bottom - rect.Top + 16;
        const int left = rect.Left - w / 2;
        const int top = rect.Top - (h + 60);
        rect = {left, top, left + w, top + h};
    }
    SetCaption(hint);
    SetBounds(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    // Shown without taking the focus, as the window system shows its hints:
    // a hint window made active would leave the window under the mouse
    // inactive, and the next button hovered there would show no hint.
    SetVisible(true);
    return true;
}

void TvxHintWindowClass::Paint(TCanvas& canvas)
{
    canvas.Font = Font();
    canvas.Font.Size = vx::gForms.Metrics.HintFontSize;
    canvas.BrushColor = Color();
    canvas.FillRect({0, 0, Width(), Height()});
    canvas.PenColor = clBlack;
    canvas.FrameRect({0, 0, Width(), Height()});
    std::string text = Caption();
    int top = kPadding;
    const bool heading = has_prefix(text, "#G");
    if (heading || has_prefix(text, "#B") || has_prefix(text, "#T")) {
        // Drops the two marker characters and the one after them. A heading moves down 3 pixels,
        // while the other two kinds are indented by three blanks.
        text = text.substr(std::min<std::size_t>(3, text.size()));
        if (heading) top += 3;
        else text = "   " + text;
    }
    const int lh = canvas.TextHeight("H");
    int y = top;
    for (const auto& line : wrap(&canvas, text, Width() - 2 * kPadding)) {
        canvas.TextOut(kPadding, y, line);
        y += lh;
    }
    if (heading) {
        canvas.PenColor = kHeadingLine;
        // One and a half line heights below the text's top puts the rule halfway down the second
        // text row: with top 5 and line height 14 it is drawn at 5 + 21 = 26.
        const int ly = top + static_cast<int>(1.5 * lh);
        canvas.Line(0, ly, Width() - 1, ly);
    }
}

TvxHintWindowClass& P_InstallHintWindow()
{
    auto& p = vx::gPopups;
    if (!p.HintWindow) p.HintWindow = std::make_unique<TvxHintWindowClass>();
    // The application's hints now come to this window: laid out by the
    // window system's rule (wrapped at the screen width) below the mouse.
    gApplication.OnShowHint = [](TControl& c, TPoint at) {
        // Looked up at each call instead of captured, because reset_popup_state may have destroyed
        // the window while the handler is still installed.
        TvxHintWindowClass* h = vx::gPopups.HintWindow.get();
        if (!h) return false;
        const TRect r = h->CalcHintRect(screen_size().X, c.Hint());
        return h->ActivateHint({at.X, at.Y + 20, at.X + r.Right, at.Y + 20 + r.Bottom}, c.Hint());
    };
    gApplication.OnHideHint = [] {
        if (vx::gPopups.HintWindow) vx::gPopups.HintWindow->Hide();
    };
    return *p.HintWindow;
}

// --- Calendar --------------------------------------------------------------

namespace vx {
// Returns true for an existing date in the years 1601 to 9999. The output values are written
// before the range checks, so after false they may hold rejected numbers; pass temporaries, as
// P_ShowCalendar does.
bool parse_date(const std::string& text, const std::string& format, int& year, int& month, int& day)
{
    // The fields stand in the order of the format; the separators may be any
    // non-digits.
    std::vector<char> order;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A run of the same letter counts as one field, and the blanks pushed between fields are
        // erased below: "DD.MM.YYYY" gives D, M, Y. Only capital letters are recognised.
        if ((c == 'D' || c == 'M' || c == 'Y') && (order.empty() || order.back() != c)) order.push_back(c);
        else if (c != 'D' && c != 'M' && c != 'Y' && !order.empty() && order.back() != ' ') order.push_back(' ');
    }
    std::erase(order, ' ');
    std::vector<std::pair<int, int>> numbers; // value, digits
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        // At most five digits go into one number, which keeps the value far from overflow. A
        // longer run is split, so "01032024" yields 1032 and 24, two numbers instead of three, and
        // is refused.
        int v = 0, n = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 5) v = v * 10 + (text[i++] - '0'), ++n;
        numbers.emplace_back(v, n);
    }
    if (order.size() != 3 || numbers.size() != 3) return false;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto [v, n] = numbers[k];
        if (order[k] == 'D') day = v;
        else if (order[k] == 'M') month = v;
        else year = n <= 2 ? (v < 50 ? 2000 + v : 1900 + v) : v;
    }
    // February is allowed 29 days here; the leap year test after it refuses 29 February in years
    // such as 1900 and accepts it in 2000.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1] || year < 1601 || year > 9999) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return !(month == 2 && day == 29 && !leap);
}

// Replaces each run of D, M or Y by its number, padded with zeros to the length of the run, and
// copies other characters. 5 March 2024 becomes "05.03.2024" with "DD.MM.YYYY" and "5.3.24" with
// "D.M.YY". Padding does not shorten: day 15 under a single D stays "15".
std::string format_date(int year, int month, int day, const std::string& format)
{
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        std::size_t n = 0;
        while (i + n < format.size() && format[i + n] == c) ++n;
        auto num = [](int v, std::size_t width) {
            std::string s = std::to_string(v);
            while (s.size() < width) s = "0" + s;
            return s;
        };
        if (c == 'D') out += num(day, n);
        else if (c == 'M') out += num(month, n);
        else if (c == 'Y') out += n <= 2 ? num(year % 100, 2) : num(year, n);
        else out.append(n, c);
        i += n;
    }
    return out;
}
} // namespace vx

namespace {
int days_in_month(int y, int m)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}
// 0 Monday .. 6 Sunday of the first day of the month.
int first_weekday(int y, int m)
{
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = 1;
    // Noon leaves room for a daylight saving shift: an hour either way cannot move the result to a
    // neighbouring day.
    t.tm_hour = 12;
    std::mktime(&t);
    // mktime fills in tm_wday counting from Sunday = 0; adding 6 modulo 7 makes Monday 0 and
    // Sunday 6.
    return (t.tm_wday + 6) % 7;
}
void today(int& y, int& m, int& d)
{
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    y = t.tm_year + 1900;
    m = t.tm_mon + 1;
    d = t.tm_mday;
}
// Pixel sizes shared by layout, hit test and painting. The calendar is 24 + 7 * 24 + 8 = 200 wide
// and 22 + 7 * 18 + 8 = 156 high, the seven rows being the day names and six weeks.
constexpr int kCellW = 24, kCellH = 18, kTitleH = 22, kWeekW = 24;

// The active row when it edits one of the project's four dates.
TMV* calendar_element()
{
    // Compares against the addresses of the project's fields, so a row counts by the value it
    // edits, not by its caption or page. With null, Click leaves the project untouched and the
    // calendar opens on today.
    auto& a = EDaten.AdrE;
    const bool date = f_IsActiveValue(&a.Tagesdatum) || f_IsActiveValue(&a.Termin[1]) ||
                      f_IsActiveValue(&a.Termin[2]) || f_IsActiveValue(&a.Termin[3]);
    return date ? f_ActiveElement() : nullptr;
}
} // namespace

TKalender::TKalender(TControl* parent) : TPanel(parent)
{
    today(Year, Month, Day);
    SetBounds(0, 0, kWeekW + 7 * kCellW + 8, kTitleH + kCellH * 7 + 8);
    std::string hint = st[545];
    // The first "%%" in the text marks a line break, which the hint window's wrap then honours.
    const std::size_t at = hint.find("%%");
    if (at != std::string::npos) hint.replace(at, 2, "\n");
    SetHint(hint);
}

TRect TKalender::DayRect(int day) const
{
    // Cells count from the Monday of the first row. In a month starting on a Wednesday, day 1 is
    // cell 2 at x = 4 + 24 + 48 = 76, y = 40, and day 15 is cell 16, same column, two rows lower.
    // The largest cell is 6 + 30 = 36, so six rows suffice.
    const int cell = first_weekday(Year, Month) + day - 1;
    const int x = 4 + kWeekW + (cell % 7) * kCellW;
    const int y = kTitleH + kCellH + (cell / 7) * kCellH;
    return {x, y, x + kCellW, y + kCellH};
}

// Uses the rectangles that Paint draws, so hit test and picture agree. A press outside the days
// keeps the current one.
void TKalender::MouseDown(TMouseButton, std::uint8_t, int x, int y)
{
    for (int d = 1; d <= days_in_month(Year, Month); ++d) {
        const TRect r = DayRect(d);
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) {
            Day = d;
            Invalidate();
        }
    }
}

// Carries no position: it writes whatever Day holds, so MouseDown has to have moved Day first.
void TKalender::Click()
{
    if (TMV* e = calendar_element()) {
        const std::string date = vx::format_date(Year, Month, Day, vx::short_date_format());
        e->P_SetText(date);
        // A row with a selection record keeps its text there as well; both must receive the new
        // date or they would disagree.
        if (TAuswahl* a = e->ValueRec.auswahl()) a->Text = date;
        // Written outside the commit road: the project changed and is not
        // in the recovery copy.
        P_SetModified(true);
        ProjectAutoSaved = false;
    }
    TPanel::Click();
}

void TKalender::KeyDown(int& key, std::uint8_t shift)
{
    if (key == kKeyEscape) {
        if (auto* f = vx::gPopups.KalForm.get()) f->Close();
        // Zeroing the key marks it as used up, and the return keeps it from the panel's own
        // handling.
        key = 0;
        return;
    }
    if (key == kKeyF1) {
        P_ShowInfoText(10100, st[1290]);
        key = 0;
        return;
    }
    TPanel::KeyDown(key, shift);
}

void TKalender::Paint(TCanvas& canvas)
{
    const TColor page = vx::gForms.Colours.Page;
    canvas.BrushColor = page;
    canvas.FillRect({0, 0, Width(), Height()});
    canvas.Font = Font();
    canvas.Font.Color = clBlack;
    canvas.TextOut(4, 4, std::to_string(Month) + "/" + std::to_string(Year));
    canvas.BrushColor = clWhite;
    // White covers the six week rows, y 40 to 148; the title, day names and week numbers stay on
    // the page colour.
    canvas.FillRect({4 + kWeekW, kTitleH + kCellH, 4 + kWeekW + 7 * kCellW, kTitleH + kCellH * 7});
    static const char* kDayNames[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int i = 0; i < 7; ++i) canvas.TextOut(4 + kWeekW + i * kCellW + 4, kTitleH + 2, kDayNames[i]);
    int ty = 0, tm = 0, td = 0;
    today(ty, tm, td);
    for (int d = 1; d <= days_in_month(Year, Month); ++d) {
        const TRect r = DayRect(d);
        if (d == Day) {
            canvas.BrushColor = rgb(0, 120, 215);
            canvas.FillRect(r);
            canvas.Font.Color = clWhite;
        } else {
            canvas.Font.Color = clBlack;
        }
        canvas.TextOut(r.Left + 4, r.Top + 2, std::to_string(d));
        if (ty == Year && tm == Month && td == d) {
            canvas.PenColor = rgb(200, 0, 0);
            canvas.FrameRect(r);
        }
    }
    // Week numbers (ISO) on the left.
    canvas.Font.Color = clBlack;
    for (int row = 0; row < 6; ++row) {
        // The day number of the row's Monday, clamped into the month. With a Wednesday start, row
        // 0 gives -1 and becomes 1, which lies in the same week; row 1 gives 6.
        const int cell = row * 7 - first_weekday(Year, Month) + 1;
        const int d = std::clamp(cell, 1, days_in_month(Year, Month));
        std::tm t{};
        t.tm_year = Year - 1900;
        t.tm_mon = Month - 1;
        t.tm_mday = d;
        t.tm_hour = 12;
        // strftime's %V works from the weekday and day of the year, which mktime fills in here.
        std::mktime(&t);
        char buf[4];
        std::strftime(buf, sizeof buf, "%V", &t);
        // Skips rows whose Monday falls after the month's end: with 30 days and a Wednesday start,
        // row 4 (26) gets a number and row 5 (33) does not.
        if (row * 7 - first_weekday(Year, Month) < days_in_month(Year, Month))
            canvas.TextOut(4, kTitleH + kCellH + row * kCellH + 2, buf);
    }
}

TKalForm::TKalForm()
{
    enter_form(fkCalendar, 0);
    BackColour = vx::gForms.Colours.Page;
    PageNo = 0;
    CentreOnScreen = true;
    BorderStyle = TBorderStyle::Sizeable;
    AutoScroll = false;
    HorzScrollBarVisible = VertScrollBarVisible = false;
    SetCaption("");
    SetColor(BackColour);
}

void TKalForm::Ausrichten()
{
    if (vx::gForms.HasUserInterface) TvxForm::Ausrichten();
}

void TKalForm::Activate() { TvxForm::Activate(); }

// Help window and page are dealt with before the base class sees allow, so both steps happen
// whatever it decides.
void TKalForm::DoClose(bool& allow)
{
    if (f_HelpWindowVisible()) P_CloseHelpWindow();
    P_RefreshPage(0, 0);
    TvxForm::DoClose(allow);
}

// Builds the form on first use and keeps it. Each opening starts from today and switches to the
// active row's date if that parses, so the day picked last time does not linger.
void P_ShowCalendar()
{
    if (!vx::gForms.HasUserInterface) return;
    auto& p = vx::gPopups;
    if (!p.KalForm) p.KalForm = std::make_unique<TKalForm>();
    TKalForm& f = *p.KalForm;
    TKalender& k = f.Kalender;
    today(k.Year, k.Month, k.Day);
    if (const TMV* e = calendar_element(); e && !e->Text.empty()) {
        int y = 0, m = 0, d = 0;
        if (vx::parse_date(e->Text, vx::short_date_format(), y, m, d)) k.Year = y, k.Month = m, k.Day = d;
    }
    k.Invalidate();
    k.Show();
    f.SetCaption(f_Text2(st[1290]));
    f.SetBounds(f.Left(), f.Top(), k.Width(), k.Height());
    f.Ausrichten();
    f.ShowForm();
    // Ausrichten and ShowForm may have changed the bounds; setting them again makes the form match
    // the calendar's size.
    f.SetBounds(f.Left(), f.Top(), k.Width(), k.Height());
}

// --- Graphics tree view and chimney info pop-up ---------------------------

TGrafTreeView::TGrafTreeView(TControl* parent) : TPanel(parent)
{
    SetVisible(false);
    TFont f = Font();
    f.Size = 9;
    SetFont(f);
    SetColor(vx::lighten(vx::gForms.Colours.Page, 15, "RGB"));
    if (parent) SetBounds(0, 0, parent->ClientWidth(), parent->ClientHeight());
}

bool f_GrafTreeRefresh(TGrafTreeView&) { return false; }

// Unlike the info pop-ups, the view is built anew at each call, which destroys the previous one
// and invalidates pointers to it. gPopups keeps ownership; callers must handle nullptr.
TGrafTreeView* P_CreateGrafTreeView(TControl& grafWindow)
{
    if (f_AutomatNachSetupStarten()) return nullptr;
    auto& p = vx::gPopups;
    p.GrafTreeView = std::make_unique<TGrafTreeView>(&grafWindow);
    f_GrafTreeRefresh(*p.GrafTreeView);
    return p.GrafTreeView.get();
}

TSchoInfoForm::TSchoInfoForm() { FormCreate(); }

void TSchoInfoForm::FormCreate()
{
    SetVisible(false);
    AutoScroll = false;
    HorzScrollBarVisible = VertScrollBarVisible = false;
    BorderStyle = TBorderStyle::Single;
    SetCaption("");
    // Set before the children are made, since the memo and labels copy Color() from the form.
    SetColor(vx::gForms.Colours.PopupBack);
    Memo.ReadOnly = true;
    Memo.SetBounds(0, 6, 100, 100);
    Memo.SetColor(Color());
    Memo.SetFont(Font());
    Memo.DefaultFormat.Size = Font().Size * 2;
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        Labels[i] = std::make_unique<TLabel>(this);
        Labels[i]->SetColor(Color());
        Labels[i]->SetFont(Font());
        Labels[i]->SetBounds(0, 0, 100, f_LineHeight() - 2);
        Labels[i]->SetCaption("");
    }
}

TSchoInfoForm& P_CreateSchoInfoForm()
{
    auto& p = vx::gPopups;
    if (!p.SchoInfoForm) p.SchoInfoForm = std::make_unique<TSchoInfoForm>();
    return *p.SchoInfoForm;
}

TWerzInfoForm::TWerzInfoForm() { FormCreate(); }

void TWerzInfoForm::FormCreate()
{
    SetVisible(false);
    AutoScroll = false;
    HorzScrollBarVisible = VertScrollBarVisible = false;
    BorderStyle = TBorderStyle::None;
    BorderIcons = 0;
    StayOnTop = true;
    ToolWindow = true;
    SetCaption("");
    SetColor(vx::gForms.Colours.PopupBack);
    SetBounds(0, 0, 380, 318);
    const int lh = f_LineHeight();
    constexpr std::array<int, 4> widths{150, 50, 80, 80};
    int x = 10;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 8; ++r) {
            // Labels are stored column by column: column 2, row 3 is index 2 * 8 + 3 = 19. With
            // the widths above and a gap of 1, the columns start at x = 10, 161, 212 and 293, and
            // the last ends at 373 within the form's 380.
            auto& l = InfoLabels[static_cast<std::size_t>(c * 8 + r)];
            l = std::make_unique<TLabel>(this);
            l->SetColor(Color());
            l->SetFont(Font());
            // The first row is a heading: 6 pixels more below it.
            l->SetBounds(x, 10 + r * lh + (r > 0 ? 6 : 0), widths[static_cast<std::size_t>(c)], lh - 2);
            l->SetCaption("");
        }
        x += widths[static_cast<std::size_t>(c)] + 1;
    }
}

TWerzInfoForm& P_CreateWerzInfoForm()
{
    auto& p = vx::gPopups;
    if (!p.WerzInfoForm) p.WerzInfoForm = std::make_unique<TWerzInfoForm>();
    return *p.WerzInfoForm;
}

// Hides the forms without destroying them, so their contents survive; a form not created yet is
// skipped.
void P_HideInfoPopups()
{
    if (auto* f = vx::gPopups.SchoInfoForm.get(); f && f->Visible()) f->Hide();
    if (auto* f = vx::gPopups.WerzInfoForm.get(); f && f->Visible()) f->Hide();
}
