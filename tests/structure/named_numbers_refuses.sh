#!/bin/sh
# Shows that named_numbers.sh refuses what it is there to refuse: on a small
# tree of its own it must fail on a bare page number given to P_GotoPage, a
# bare action code given to P_AktiviereAktion, a bare ItemErg or ItemNote
# subscript, a bare result index or grade given to a row builder of the
# result tables, a caption or symbol by number in a row of an evaluated value,
# a bare result type and a bare notice list, a flue item range written out
# and a shared physical constant, the Celsius zero or pi written out, a bare
# text, help topic, list or message number in a page row list it covers,
# and pass
# on the named forms and on the numbers in the headers that define the
# names. The check names every line it refuses, so the bare numbers are
# planted together, each in a file of its own, beside the named forms, and
# one run must name each bare number with its refusal and no named form.
# Usage: named_numbers_refuses.sh <structure dir> <scratch dir>
structure=$1
scratch=$2
check="$structure/named_numbers.sh"
rm -rf "$scratch" && mkdir -p "$scratch/ui" "$scratch/core/ids" "$scratch/calc/record" "$scratch/calc/results" \
    "$scratch/calc/run" "$scratch/exchange" "$scratch/tests" || exit 1
fail=0
# The named forms, and the numbers where they belong.
cat > "$scratch/ui/named.cpp" <<'CPP'
void f(int page, int k)
{
    P_GotoPage(page_id::ChimneyGeometry, true);
    P_GotoPage(page);
    P_GotoPage(static_cast<std::uint8_t>(page >= 25 && page <= 28 ? page : page_id::AddressOverview));
    P_AktiviereAktion(plain ? action_code::Calculate : action_code::CheckAndCompute, true);
    P_AktiviereAktion(action_code::Calculate, true);
    double x = BDaten.Ber[0].ItemErg[result_index::PressureCondition][1] + b.ItemErg[k][1];
    int g = b.ItemNote[grade_index::PressureCondition][12];
}
CPP
cat > "$scratch/calc/results/named.cpp" <<'CPP'
void g(int k, int a)
{
    quantity(result_index::DewPoint, iTop);
    row(result_index::result_row::InnerWallTemperatureBelowTop);
    quantity_condition(result_index::PressureCondition, kSection1, symbol_);
    condition(text(314), symbol(19060), "", both(slenderness), {a, b}, "$AusreichendeSchlankheitAbk");
    section_rows(1, "", result_index::MeanVelocity, result_index::MinimumVelocity, result_index::VelocityCondition, 0);
    section_row(text(40), item_grades(1, grade_index::VelocityCondition), "", "S", 0);
    type_ = result_type::Slenderness;
    if (f_ResultTypeActive(result_type::Backflow)) backflow(result_type::Backflow, 0);
    const int s = f_ResultTypeActive(result_type::Backflow) ? 0 : 1;
    ResultLists[type_][0].push_back(LvbResultLists[1](0, 1).front());
    int& g = ResultGrades[f_FirstActiveResultType()];
    if (sub_type_ == 2) return;
    notice(92410, {result_type::Backflow, result_type::BackflowSecond}, {l}, true);
    P_AddHinweis(50878, {notice_list::All}, {""}, false, 0);
    if (!l.empty()) notice(l.size() == 1 ? 92430 : 92432, {t}, {l, "", ""}, true);
}
CPP
# The Celsius zero by name, a temperature that is 0 degC and a comment.
cat > "$scratch/calc/run/named.cpp" <<'CPP'
double t(double T) { return T - vx::kCelsiusZero; } // T - 273 in the formula
double area(double D) { return vx::kPi * D * D / 4; } // 3.14159 * D * D / 4
constexpr double kFrost = 273; // K
CPP
mkdir -p "$scratch/modules/pages" "$scratch/printout"
echo 'inline constexpr int ChimneyGeometry = 113; // P_GotoPage(113)' > "$scratch/core/ids/page_ids.h"
printf '%s\n' 'inline constexpr int PressureCondition = 12; // ItemErg[12]' \
    'inline constexpr int Backflow = 10; // f_ResultTypeActive(10), ResultGrades[10]' > "$scratch/calc/record/result_index.h"
# The bare numbers: file | line | the refusal expected. Each goes into a
# file of its own, numbered (ui/planted.cpp becomes ui/planted_7.cpp), and
# the refusal expected is read with that name.
n=0
while IFS='|' read -r file line expected; do
    n=$((n + 1))
    file="${file%.cpp}_$n.cpp"
    printf '%b\n' "$line" > "$scratch/$file"
    printf '%s|%s|%s\n' "$file" "$line" "${expected%%planted.cpp*}planted_$n.cpp${expected#*planted.cpp}" >> "$scratch/planted.txt"
done <<'LINES'
ui/planted.cpp|    P_GotoPage(125);|ui/planted.cpp:1:    P_GotoPage(125);
ui/planted.cpp|    P_GotoPage( 113, false, true);|ui/planted.cpp:1:    P_GotoPage( 113, false, true);
ui/planted.cpp|    P_AktiviereAktion(23, true);|ui/planted.cpp:1:    P_AktiviereAktion(23, true);
ui/planted.cpp|    P_GotoPage(connector ? 95 : 113, false);|ui/planted.cpp:1:    P_GotoPage(connector ? 95 : 113, false);
ui/planted.cpp|    P_AktiviereAktion(plain ? 23 : action_code::Calculate);|ui/planted.cpp:1:    P_AktiviereAktion(plain ? 23 : action_code::Calculate);
ui/planted.cpp|    double x = b.ItemErg[12][a];|ui/planted.cpp:1:    double x = b.ItemErg[12][a];
ui/planted.cpp|    if (b.ItemNote[0][1] < 1) return;|ui/planted.cpp:1:    if (b.ItemNote[0][1] < 1) return;
calc/results/planted.cpp|    value(text(1835), symbol(20100), kDegrees, item_celsius(6, iTop), "$Key");|calc/results/planted.cpp:1:
calc/results/planted.cpp|    condition(text(676), symbol(16124), "Pa", item(16, 1), note(4, 1), "$Key");|calc/results/planted.cpp:1:
calc/results/planted.cpp|    quantity_condition(17, iTop);|calc/results/planted.cpp:1:
calc/results/planted.cpp|    value(text(1270), symbol(20052), kDegrees, item_celsius(result_index::InnerWallTemperatureTop, a), "$K");|caption or symbol by number where its result row belongs: calc/results/planted.cpp:1:
calc/results/planted.cpp|    graded_row(heldBack_, text(2479), symbol(16210), "Pa",\n        item(result_index::DraughtOverRoomPressure, 1),\n        note(grade_index::DraughtOverRoomPressure, 1));|caption or symbol by number where its result row belongs: calc/results/planted.cpp:1:
calc/results/planted.cpp|    value("Minimale Abstr\\xF6mgeschwindigkeit", symbol(23120), "m/s", item(result_index::MinimumVelocity, iTop), "$K");|caption or symbol by number where its result row belongs: calc/results/planted.cpp:1:
calc/results/planted.cpp|    section_rows(0, filter, 7, 9, 17, 273);|calc/results/planted.cpp:1:
calc/results/planted.cpp|    const std::vector<int> grades = item_grades(0, 5);|calc/results/planted.cpp:1:
calc/results/planted.cpp|        case 7: per_item(head(table_text(40), symbol(23060, false), "m/s"), case1, 19); break;|calc/results/planted.cpp:1:
calc/results/planted.cpp|        if (f_ResultTypeActive(7)) velocity();|bare result type where a name belongs: calc/results/planted.cpp:1:
ui/planted.cpp|    if (!f_ResultTypeActive(single ? 0 : 5)) return;|bare result type where a name belongs: ui/planted.cpp:1:
calc/results/planted.cpp|        type_ = 12;|bare result type where a name belongs: calc/results/planted.cpp:1:
exchange/planted.cpp|    AutomatGrades[kErgPRSS] = ResultGrades[10] < 0 ? -1 : 1;|bare result type where a name belongs: exchange/planted.cpp:1:
tests/planted.cpp|    for (const auto& l : ResultLists[5][0])|bare result type where a name belongs: tests/planted.cpp:1:
calc/results/planted.cpp|        if (!l.empty()) notice(l.size() == 1 ? 92430 : 92432, {12, 13}, {l}, true);|bare notice list where a name belongs: calc/results/planted.cpp:1:
ui/planted.cpp|    P_AddHinweis(50878, { 99}, {""}, false, 0);|bare notice list where a name belongs: ui/planted.cpp:1:
calc/run/planted.cpp|    if (a >= 1 && a <= 33) return;|flue item range written out where vx::flue_items names it: calc/run/planted.cpp:1:
ui/planted.cpp|    const bool c = item >= 34 && item <= 95;|flue item range written out where vx::flue_items names it: ui/planted.cpp:1:
exchange/planted.cpp|    return top >= 0 && top <= 95 ? x : 0;|flue item range written out where vx::flue_items names it: exchange/planted.cpp:1:
calc/run/planted.cpp|    a.rho = p / (288.0 * T);|physical constant written out where calc/physics/flue_gas_properties.h names it: calc/run/planted.cpp:1:
calc/run/planted.cpp|    a.R = 288;|physical constant written out where calc/physics/flue_gas_properties.h names it: calc/run/planted.cpp:1:
calc/run/planted.cpp|    const double R = (x * 462 + vx::kRDryAir) / (x + 1);|physical constant written out where calc/physics/flue_gas_properties.h names it: calc/run/planted.cpp:1:
calc/run/planted.cpp|    a.PH = dRho * H * 9.81;|physical constant written out where calc/physics/flue_gas_properties.h names it: calc/run/planted.cpp:1:
calc/run/planted.cpp|    const double t = T - 273.0;|celsius zero written out where core/units/units.h names it (vx::kCelsiusZero): calc/run/planted.cpp:1:
calc/run/planted.cpp|    return (Tmax + 273) / 2;|celsius zero written out where core/units/units.h names it (vx::kCelsiusZero): calc/run/planted.cpp:1:
calc/run/planted.cpp|    g = code+273;|celsius zero written out where core/units/units.h names it (vx::kCelsiusZero): calc/run/planted.cpp:1:
modules/pages/planted.cpp|    double tc = T - 273;|celsius zero written out where core/units/units.h names it (vx::kCelsiusZero): modules/pages/planted.cpp:1:
printout/planted.cpp|    std::string t = plain(e.TW - 273, 1);|celsius zero written out where core/units/units.h names it (vx::kCelsiusZero): printout/planted.cpp:1:
calc/run/planted.cpp|    const double A = 3.14159265358979 * D * D / 4;|pi written out where core/numbers/numeric.h names it (vx::kPi): calc/run/planted.cpp:1:
ui/planted.cpp|    const double a = k * 3.1415926 / 8;|pi written out where core/numbers/numeric.h names it (vx::kPi): ui/planted.cpp:1:
LINES
# A page row list the check covers: its texts, help topics, lists and
# messages by name pass (the soot-fire pages), each bare number is refused
# with its line (the site pages).
cat > "$scratch/modules/pages/soot_fire_pages.cpp" <<'CPP'
void rows(TvxForm& form, std::int32_t& y, bool ok)
{
    P_RowReal(&form, y, 14, {.Caption = st[soot_text::Diameter], .InfoIds = {soot_help::Diameter}},
              {.MinValue = 0, .MaxValue = 1, .ListIds = {soot_list::RoundDiameters}});
    picture(form, 10, 15, 23, "ErgOK", st[ok ? soot_text::Met : soot_text::NotMet]);
    P_LabelRight(&form, y, 14, f_MeldText(ok ? soot_message::InputIncomplete : soot_message::LayersNotFinished));
    P_SetMeldById(mkWarning, f_Text1(st[soot_text::Note]), kUnlistedPlaceMessage, {typed});
}
CPP
mkdir -p "$scratch/pages"
n=0
while IFS='|' read -r line; do
    n=$((n + 1))
    printf '%s\n' "$line" >> "$scratch/pages/site_pages.cpp"
    printf '%s|%s|%s\n' pages/site_pages.cpp "$line" \
        "bare text, help or list number in a page row list where a name belongs: pages/site_pages.cpp:$n:" >> "$scratch/planted.txt"
done <<'LINES'
    P_RowSelect(&form, y, c, {.Caption = st[1711], .Value = &CommonData0.GeoNat}, {});
    P_RowReal(&form, y, c, {.Caption = st[site_text::Region], .InfoIds = {3110}}, {});
    P_RowReal(&form, y, c, {.Caption = st[site_text::Region]}, {.ListIds = { 4814}});
    picture(form, x, buttonY, 23, ok ? "ErgOK" : "ErgNOK", st[ok ? 1775 : 2319]);
    P_LabelRight(&form, y, c, f_MeldText(standard ? 40040 : site_message::WithoutNationalAnnex));
    P_SetMeldById(mkWarning, f_Text1(st[site_text::AddPlace]), 21010);
    void region_info(TDatSB&) { P_ShowInfoText(11255, f_Text2(st[site_text::Region])); }
    P_HeadingRight(&form, y, kColumns, vx::text(979));
    P_LabelLeft(&form, y, kColumn, f_BoldStartText(text1(1942)));
    P_Labels3(&form, y, {TColumnText{c, "//" + f_BoldText(f_Text1(st[988]))}});
LINES
# The page rows of the exchange and the print pages are covered as well: the
# named forms of the web pages pass, a bare help topic, list, text or message
# of the address list is refused.
cat > "$scratch/exchange/web_pages.cpp" <<'CPP'
    P_RowSelect(&form, y, c, {.Caption = st[web_text::Subject], .InfoIds = {web_help::Subject}},
                {.LowestCode = 0, .ListIds = {web_list::Subjects}});
    P_LabelRight(&form, y, c, f_MeldText(web_message::MoreOnTheInternet));
CPP
n=0
while IFS='|' read -r line; do
    n=$((n + 1))
    printf '%s\n' "$line" >> "$scratch/exchange/address_list.cpp"
    printf '%s|%s|%s\n' exchange/address_list.cpp "$line" \
        "bare text, help or list number in a page row list where a name belongs: exchange/address_list.cpp:$n:" >> "$scratch/planted.txt"
done <<'LINES'
    P_RowList(&form, y, c, {.Caption = st[adr_text::Addresses], .InfoIds = {3152}}, {.ListIds = {adr_list::Loaded}});
    P_RowSelect(&form, y, c, {.Caption = st[adr_text::ShortName]}, {.HighestCode = 11, .ListIds = {1}});
    P_RowButton(&form, y, c, {.Caption = st[2270], .InfoIds = {adr_help::Save}}, {});
    P_LabelRight(&form, y, c, f_MeldText(40034));
LINES
if sh "$check" "$scratch" > "$scratch/out.txt" 2>&1; then echo "the bare numbers passed:"; cat "$scratch/planted.txt"; exit 1; fi
# The named forms lie beside them: a refusal names its file, so none may
# name one of theirs.
grep -E '(/named\.cpp|/page_ids\.h|/result_index\.h|/soot_fire_pages\.cpp|/web_pages\.cpp):' "$scratch/out.txt" && { echo "named forms refused"; fail=1; }
while IFS='|' read -r file line expected; do
    grep -qF "$expected" "$scratch/out.txt" || { echo "not refused as expected: $file: $line ($expected)"; fail=1; }
done < "$scratch/planted.txt"
[ $fail -eq 0 ] || cat "$scratch/out.txt"
exit $fail
