#include "pages/check_list.h"

#include "core/codes/codes.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/values/value_ranges.h"
#include "core/units/units.h"
#include "exchange/exchange_service.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace {

// A typed value beyond a limit of its row: the value typed, both bounds and
// the bound put in its place (the row's name as the title).
constexpr std::int32_t kMsgBelowRange = 96410, kMsgAboveRange = 96411;
// The same below a row whose maximum is no bound worth naming: the value
// typed and the lowest value, put in.
constexpr std::int32_t kMsgBelowLeast = 98282;

void add_once(std::vector<std::string>& list, std::string line)
{
    if (std::find(list.begin(), list.end(), line) == list.end()) list.push_back(std::move(line));
}

const char* icon_of_kind(std::int32_t kind)
{
    switch (kind) {
    case 0: return "Aw_OK";
    case 2: return "Aw_Warnung";
    case 3: return "Aw_Fehler";
    default: return "";
    }
}

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string trimmed(const std::string& s)
{
    const std::size_t b = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(0, b + 1);
}

// The key text of an engine key that has none.
constexpr const char* kNoLimitKey = "-999";

// The value text inside the line: several values are kept apart by "|", as
// the explanation message reads them, so that the line keeps its fields.
void append_value_field(std::string& line, const std::string& text)
{
    const std::size_t from = line.size();
    line += text;
    std::replace(line.begin() + static_cast<std::ptrdiff_t>(from), line.end(), ';', '|');
}

// Decimal numbers and separators of a few fields, written one after the
// other as std::to_string and the separators would be appended.
class TFieldNumbers {
public:
    template <typename Int>
    TFieldNumbers& add(Int n)
    {
        end_ = std::to_chars(end_, text_ + sizeof text_, n).ptr;
        return *this;
    }
    TFieldNumbers& add(char c)
    {
        *end_++ = c;
        return *this;
    }
    std::string_view text() const { return {text_, static_cast<std::size_t>(end_ - text_)}; }
    void clear() { end_ = text_; }
    TFieldNumbers() = default;
    TFieldNumbers(const TFieldNumbers&) = delete;
    TFieldNumbers& operator=(const TFieldNumbers&) = delete;

private:
    char text_[160];
    char* end_ = text_;
};

std::string page_caption(std::uint8_t page) { return page <= 179 ? Abla[page].Caption : std::string(); }

} // namespace

TCheckAutomatMode::TCheckAutomatMode() : before_(AutomatRunning)
{
    if (AutomatRunning) AutomatRunning = JobEngineMode ? 0 : 1;
}

TCheckAutomatMode::~TCheckAutomatMode() { AutomatRunning = before_; }

namespace {

// f_FillCheckMessage on the text in place.
void fill_check_message(std::string& text, const std::string& values)
{
    if (text.find("%%") == std::string::npos) return;
    if (values.empty()) {
        // Nothing to put in: every "%%" goes, as an empty piece would fill it.
        for (std::size_t at = 0; (at = text.find("%%", at)) != std::string::npos;) text.erase(at, 2);
        return;
    }
    std::string rest = values;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find("%%", from);
        if (at == std::string::npos) break;
        const std::string piece = f_CutToken(rest, ";");
        text.replace(at, 2, piece);
        from = at + piece.size();
    }
}

// The line a finding leaves in the check list of an unattended run.
std::string unattended_line(std::int32_t messageId, const std::string& parameters, const std::string& place,
                            const std::string& caption, const std::string& note, const std::string& valueText)
{
    const std::string text = f_MeldText(messageId);
    const std::string message = f_FillCheckMessage(text, parameters);
    if (JobEngineMode) return f_JoinPlain({place, ": ", caption, ". ", note}, false) + "," + message;
    if (!blank(parameters) && text.find("%%") != std::string::npos) {
        // A finding that names its values in the message (a strand, a
        // heat generator, a count) is answered with them; caption, place
        // and value follow as the other findings' do, each in words (a
        // caption may be a term of the language, "((Werz1S))").
        // The value is the first of them; the others (a range's bounds)
        // stand in the message already.
        const std::string value = valueText.substr(0, valueText.find(';'));
        std::string fields;
        for (const std::string& f : {f_Text1(caption), place, value})
            if (!blank(f)) fields += (fields.empty() ? "" : ", ") + f;
        return "!" + message + (fields.empty() ? "" : ";" + fields);
    }
    return f_JoinPlain({std::to_string(messageId), ";", caption, "|", place, "|", valueText}, false);
}

} // namespace

std::string f_FillCheckMessage(const std::string& text, const std::string& values)
{
    std::string result = text;
    fill_check_message(result, values);
    return result;
}

std::string f_CheckRecordIdentity(const void* record)
{
    TFieldNumbers identity;
    identity.add(reinterpret_cast<std::uintptr_t>(record));
    return std::string(identity.text());
}

void P_AddCheckLine(std::int32_t code, bool passed, const std::string& place0, const std::string& caption,
                    std::int32_t messageId, const std::string& parameters, const std::string& note0,
                    std::uint8_t page, const void* record, char kind, std::int32_t element, std::int32_t engineKey,
                    std::int32_t element2)
{
    // A passed check leaves no line: its texts are not even formed.
    if (!f_CheckLeavesLine(code, passed)) return;
    std::string place = f_Text1(place0);
    // Most findings have no note: its empty text stays empty.
    const std::string note = note0.empty() ? std::string() : f_Text1(note0);

    const TZahl* number = kind == 'R' ? static_cast<const TZahl*>(record) : nullptr;
    std::string valueText = parameters;
    // A value that was never entered has nothing to show ("?" says nothing).
    if (valueText.empty() && number && !f_IsUndefined(number->Value)) valueText = f_FmtValueRecUnit(*number);
    if (place.empty()) place = page_caption(page);
    const std::int32_t findingKind = code / 100000;
    const std::int32_t explanationId = messageId + 1;

    if (AutomatRunning) {
        ++ErrorCount;
        add_once(AutomatCheckList, unattended_line(messageId, parameters, place, caption, note, valueText));
        return;
    }

    std::string message = f_MeldText(messageId);
    fill_check_message(message, parameters);
    if (message.empty()) message = caption;
    std::string line;
    std::string engineM, engineX;
    if (JobEngineMode) {
        // The message states the finding with the values it was given (a
        // limit), the explanation shows what was entered; a place left
        // without a value is dropped rather than shown as "%%".
        const std::string entered =
            number && !f_IsUndefined(number->Value) ? f_FmtValueRecUnit(*number) : std::string();
        engineM = trimmed(f_FillCheckMessage(f_MeldText(messageId), !blank(parameters) ? parameters : entered));
        engineX = trimmed(f_FillCheckMessage(f_MeldText(explanationId), !blank(entered) ? entered : parameters));
        line = place + ": " + engineM + ";" + engineX;
    } else {
        // One string, grown in place: the fields as the header lists them.
        line.reserve(96 + place.size() + message.size() + note.size() + valueText.size() + caption.size());
        // The numbers of a field group are written into one buffer and
        // appended at once.
        TFieldNumbers numbers;
        numbers.add(code);
        line.append(numbers.text());
        for (const std::string_view part : std::initializer_list<std::string_view>{
                 ";;00;", icon_of_kind(findingKind), ";;;", place, ":;", message, ";;;", note, ";"})
            line += part;
        numbers.clear();
        for (const std::int64_t n : {std::int64_t{page}, std::int64_t{element}, std::int64_t{engineKey},
                                     std::int64_t{element2}})
            numbers.add(n).add(';');
        numbers.add(reinterpret_cast<std::uintptr_t>(record)).add(';'); // as f_CheckRecordIdentity
        line.append(numbers.text());
        append_value_field(line, valueText);
        numbers.clear();
        numbers.add(';').add(findingKind).add(';').add(explanationId).add(';');
        line.append(numbers.text());
        line += caption;
        line += ';';
    }
    add_once(CheckList, std::move(line));

    if (findingKind == 2) {
        ++WarningCount;
    } else if (findingKind == 3) {
        if (TessmarCheckMode)
            ++TessmarErrorCount;
        else
            ++ErrorCount;
        std::string automat;
        if (JobEngineMode) {
            const std::string a = f_JoinPlain({caption, ". ", note}, false);
            std::string t1 = engineM, t2 = engineX;
            if (blank(engineX)) {
                t1 = a;
                t2 = engineM;
            } else if (engineM == engineX) {
                t1 = a;
                t2 = engineX;
            }
            // A finding without a key of its own leaves the key field empty.
            const std::string key = f_LimitKeyName(engineKey);
            automat = f_PageKeyName(page) + ";" + (key == kNoLimitKey ? std::string() : key) + ";" + t1 + ";" + t2;
        } else {
            automat = std::to_string(messageId) + ";" + place + " " + message + " " + valueText + " - " +
                      f_MeldText(explanationId);
        }
        add_once(AutomatCheckList, std::move(automat));
    }
}

void P_AddCheck(std::int32_t code, bool passed, const std::string& place, const std::string& caption,
                std::int32_t messageId, const std::string& parameters, const std::string& note, std::uint8_t page,
                const TZahl* record, std::int32_t element, std::int32_t engineKey, std::int32_t element2)
{
    P_AddCheckLine(code, passed, place, caption, messageId, parameters, note, page, record,
                   record ? record->Kind : ' ', element, engineKey, element2);
}

void P_AddCheck(std::int32_t code, bool passed, const std::string& place, const std::string& caption,
                std::int32_t messageId, const std::string& parameters, const std::string& note, std::uint8_t page,
                const TAuswahl* record, std::int32_t element, std::int32_t engineKey, std::int32_t element2)
{
    P_AddCheckLine(code, passed, place, caption, messageId, parameters, note, page, record,
                   record ? record->Kind : ' ', element, engineKey, element2);
}

void P_AddCheck(std::int32_t code, bool passed, const std::string& place, const std::string& caption,
                std::int32_t messageId, const std::string& parameters, const std::string& note, std::uint8_t page,
                const TAuswahlCode* record, std::int32_t element, std::int32_t engineKey, std::int32_t element2)
{
    P_AddCheckLine(code, passed, place, caption, messageId, parameters, note, page, record,
                   record ? record->Kind : ' ', element, engineKey, element2);
}

bool f_CheckFieldRange(TMV* row)
{
    if (!row || !row->ValueRec || row->Kind != 'R' || !row->ValueRec.zahl()) {
        if (row && row->Kind != 'R') row->P_SetDropWarn(false);
        return true;
    }
    if (f_IsUndefined(row->Value)) return true;
    // A field whose zero means "not given" (it shows empty) holds no value
    // yet: there is no bound to keep, and passing through it puts none in.
    if (row->ZeroNotGiven != 0 && f_NumberNotGiven(row->Value, row->Quantity)) {
        row->P_SetDropWarn(false);
        return true;
    }
    bool ok = true;
    TZahl& z = *row->ValueRec.zahl();
    // The message names the value typed, both bounds and the value put in
    // its place, each in the row's unit: nothing is replaced unseen. A row
    // without a quantity of its own reads its text in the base unit of its
    // record's quantity.
    const bool own = row->Quantity != 0;
    const auto shown = [row, own, &z](double x) {
        TZahl v;
        v.Quantity = own ? row->Quantity : z.Quantity;
        v.Unit = own ? row->UnitIndex : 1;
        v.Value = x;
        return f_FmtValueRecUnit(v);
    };
    auto limit_broken = [&](std::int32_t id, double bound) {
        // A maximum that only catches numbers no installation has (an
        // output of 1000000 kW) is not named beside a value below the row.
        const bool lowOnly =
            id == kMsgBelowRange && vx::open_above_maximum(own ? row->Quantity : z.Quantity, row->MaxValue);
        if (lowOnly)
            P_SetMeldById(mkError, row->f_EditText(), kMsgBelowLeast, {shown(row->Value), shown(bound)});
        else
            P_SetMeldById(mkError, row->f_EditText(), id,
                          {shown(row->Value), shown(row->MinValue), shown(row->MaxValue), shown(bound)});
        row->f_SetValue(bound);
        // The field shows what is stored, as the message says.
        row->P_SetText(f_RealToStr(f_ToDisplayUnit(row->Quantity, row->UnitIndex, bound)));
        z.Value = bound;
        ok = false;
    };
    if (row->Value < row->MinValue - 1e-9)
        limit_broken(kMsgBelowRange, row->MinValue);
    else if (row->Value > row->MaxValue + 1e-9)
        limit_broken(kMsgAboveRange, row->MaxValue);

    const std::int32_t g = CommonData1.Grenzen.Code;
    if (g != 999999) {
        const double mid = (row->RangeLow + row->RangeHigh) * 0.5;
        const double low = g * row->RangeLow + (1 - g) * mid;
        const double high = g * row->RangeHigh + (1 - g) * mid;
        row->P_SetDropWarn(row->Value < low - 1e-9 || row->Value > high + 1e-9);
    }
    return ok;
}
