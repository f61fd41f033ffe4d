#pragma once
// The detail pages of the current heat generator, opened from the window
// rows of its data page: emissions (71), characteristic curves (66), draught
// diverter and its characteristic (72, 73), flue-gas heat exchanger (74),
// condensation (70, 82), flue spigot and transition fitting (68, 69). Each
// takes the heat generator whose letter set holds the selected element.
#include <cstdint>
#include <string>

class TvxForm;
struct TDiagRec;

// Shared start of a detail page: the current heat generator taken, the
// page's place with its label column, the title (heat-generator title with
// the suffix), the navigation place reserved and, when the page is opened
// rather than rebuilt around its active row, the data completion. Returns
// the heat generator; y is the first row. columns: the page width in
// columns, -1 the form's default.
int f_WerzDetailPageStart(TvxForm& form, std::int32_t column, const std::string& suffix, bool complete,
                          std::int32_t& y, std::int32_t columns = -1);
// The page is built anew around its active row after a commit, not opened.
bool f_WerzPageRebuiltInPlace();

// Page 71.
void PA_WerzEmissions(TvxForm& form);

// Pages 72 (the draught diverter) and 73 (its characteristic diagram).
void PA_WerzCatalogue(TvxForm& form);
void PA_WerzCurve(TvxForm& form);
// m3/h: the characteristic of the current heat generator's diverter.
double f_RSSCurveOfFlow(double x);
void P_RSSDiagram(TDiagRec& diagram);
// The diverter may be placed: fan, engine or no category, neither open
// fireplace nor masonry heater.
bool f_WerzAdmitsRSS(int w);

// Page 66, the characteristic curves, and its curve functions (x the load
// factor, of the current heat generator).
void PA_WerzDiagram(TvxForm& form);
double f_CurveBiNominal(double x);
double f_CurveBiMinimal(double x);
double f_CurveBaNominal(double x);
double f_CurveBaMinimal(double x);
double f_CurveYiNominal(double x);
double f_CurveYiMinimal(double x);
double f_CurveYaNominal(double x);
double f_CurveYaMinimal(double x);
void P_KennlinieDraughtDiagram(TDiagRec& diagram, int w, int load);
void P_KennlinieTempDiagram(TDiagRec& diagram, int w, int load);
// The draught rows of both loads; the second column is the minimal load's.
void P_WerzDraughtRows(TvxForm& form, std::int32_t& y, std::int32_t column, int w, std::int32_t column2);

// Pages 74 (the flue-gas heat exchanger) and 70/82 (condensation).
void PA_WerzDraught(TvxForm& form);
void PA_WerzCombustionAir(TvxForm& form);

// Pages 68 (the flue spigot) and 69 (its transition fitting).
void PA_WerzAux(TvxForm& form);
void PA_WerzFittings(TvxForm& form);

// Registers the builders above in the page table, under its names.
void P_RegisterHeaterDetailPages();
