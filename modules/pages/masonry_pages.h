#pragma once
// The masonry-heater pages: fuel and design (75), fire chamber (76), an
// empty page (77), the heating-gas passes overall (78), the pass table (79)
// and the summary (81). Every build completes the heater's data first, so
// that the limits beside the inputs are those of the values shown; every
// change callback recomputes the heater or clears the module results and
// invalidates the calculation.
#include <array>
#include <cstdint>
#include <string>

class TvxForm;
class TDatSB;
struct TZahl;

// ---- shared by the pages ----------------------------------------------------------------

// The column where the check rows start.
std::int32_t f_TrolNoteColumn(std::int32_t col);
// The check of one input on row y at column col: texts are the verdict
// word, the minimum and the maximum. An empty verdict word places the
// 11 x 11 tick or cross with the hint and takes the word "yes" or "no";
// a given word makes the row the column heading. Only while module A is
// active; otherwise y only moves on by one row.
void P_TrolCheckNote(TvxForm* form, std::int32_t& y, std::int32_t col, const std::string& hint,
                     const std::array<std::string, 3>& texts, bool ok);
// The heater of the selected element becomes the current one; the heading
// becomes its title with the page's text; the group position of the step
// buttons is set (0 leaves it); the heater's data are completed and its
// draught split into magnitude and sign. cols and rows size the page (-1
// the form's default). Returns the heater's index.
int f_TrolPageStart(TvxForm& form, int captionText, std::int32_t step, std::int32_t cols = -1,
                    std::int32_t rows = -1);
// The label column of the three input pages.
inline constexpr std::int32_t kTrolInputColumn = 18;
// The top of the three input pages from y on: the step buttons (when
// steps), the heading row (the page's text in bold, the input column's
// heading and, with checks, the note and check headings) and a separator.
void P_TrolInputPageTop(TvxForm& form, std::int32_t& y, std::int32_t col, int captionText, bool steps,
                        bool checks);
// A limit in the display unit of its field without the unit's name; a
// field without a unit quantity (old projects) takes the one given.
std::string f_TrolLimitText(const TZahl& field, std::uint8_t quantity, double v);
// A typical bound, or the given one where the derivation left it open.
double f_TrolBound(double v, double fallback);
// The check row of the input placed at rowY, at the note column of col: the
// check's verdict and status text of heater w with the two limits.
void P_TrolCheckBeside(TvxForm* form, std::int32_t rowY, std::int32_t col, bool (*check)(int),
                       void (*status)(int, std::string&), int w, const std::string& min, const std::string& max);

// Numeric drop-downs (code = the value in its base unit).
void P_TrolFillMass();        // 4..60 kg by 1
void P_TrolFillBurnTime();    // 0..3 h by 0.1
void P_TrolFillThroughput();  // 0..10 kg/h by 0.1
void P_TrolFillWidth100();    // 20..100 cm by 1 cm, codes in m
void P_TrolFillWidth200();    // 20..200 cm by 1 cm, codes in m
void P_TrolFillCrossSection(); // 50..10000 cm2 by 10 cm2, codes in m2
void P_TrolFillPassLength();  // 0..20 m by 0.1
void P_TrolFill50cm();        // the single entry 50 cm

// Program marks of the fire chamber: width and depth are proposed or kept
// together.
void P_TrolWidthChanged();
void P_TrolDepthChanged();

// Info buttons: the fire-chamber and the pass verdict with details.
void P_TrolShowFireVerdict(TDatSB&);
void P_TrolShowPassVerdict(TDatSB&);

// ---- the pass table ------------------------------------------------------------------

// The sum of the lengths of the passes 1..ZugAnz of heater a, 3 decimals.
double f_TrolPassTotalLength(int a);
// The row of pass j of heater a on row y: width, depth, length, wall
// thickness and (before the last pass) the transition, at the columns given,
// each with the copy button, and the tick or cross at the right edge.
void P_TrolPassRow(TvxForm* form, std::int32_t y, const std::array<std::int32_t, 5>& columns, bool ok,
                   const std::string& glyph, const std::string& hint, int j, int a);
// Copies the value of the active pass-table row (tag column x 1000 + pass)
// to all following passes up to 20; width and depth go together.
void P_TrolCopyPassDown();

// ---- builders -------------------------------------------------------------------------

void PA_TrolFuel(TvxForm& form);
void PA_TrolFireChamber(TvxForm& form);
void PA_TrolEmpty(TvxForm& form);
void PA_TrolPasses(TvxForm& form);
void PA_TrolDimensions(TvxForm& form);
void PA_TrolHeatStorage(TvxForm& form);

void P_RegisterMasonryPages();
