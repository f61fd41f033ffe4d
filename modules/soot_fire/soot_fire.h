#pragma once
// Free-standing flue after EN 13084: wall layers and their properties, the
// soot-fire temperature course of the wall (EN 13084-6 style transient
// check), the admissible flue-gas temperature with the designation after
// EN 13084-7, and the result texts, tables and diagram.
//
//   f_IvsCalculate(kind)   course of kind 1 (user's soot-fire data) or 2/3
//                          (standard data); verdict in IvsState[kind]
//   P_IvsSootFireCalc      designation texts, cached in IvsState[3]
//   f_IvsSootFireOk        the engine's question: industrial and designed
#include "modules/modules_service.h"
#include "modules/soot_fire/soot_fire_state.h"

#include <cstdint>
#include <string>

struct TDiagRec;

// ---- data and layers ---------------------------------------------------------
void P_IvsResetDefaults();
// Gives the module's numbers without a quantity theirs (temperatures read in
// degC, lengths in m, times in min), so that every value shows its unit.
void P_IvsQuantities();
void P_IvsInputChanged();
void P_IvsDesignationChanged();
double f_IvsLayerLambda(std::int32_t code, double d /* m */, double t /* degC */); // W/(m K)
bool f_IvsBuildLayers();
void P_IvsLayerProperties(Arr<TRubLayer, 0, 120>& rows, std::int32_t n);

// ---- soot-fire course ----------------------------------------------------------
// False when the layers need more than the model's 119 cells.
bool P_IvsSubdivideLayers(const Arr<TRubLayer, 0, 6>& layers, std::int32_t n, double xmax /* m */, bool boundary,
                          std::int32_t& m, Arr<TRubLayer, 0, 120>& cells);
void P_IvsCellGeometry(Arr<TRubLayer, 0, 120>& cells, std::int32_t m, double diameter /* m */);
void P_IvsSteadyStart(Arr<TRubLayer, 0, 120>& cells, std::int32_t m, double Ti /* K */, double Ta /* K */);
std::int32_t f_IvsSootFireCourse(Arr<TRubLayer, 0, 120>& cells, std::int32_t m, double start /* min */,
                                 double end /* min */);
double f_IvsGasTemperature(double t /* s */); // K

// ---- admissible temperature and designation after EN 13084-7 ---------------------
void P_ModellSetup(double TGas /* K */, double TUmg /* K */);
bool f_ModellSteadyState();
std::int32_t f_TemperatureClass(double T /* K */);
void P_IvsSootFireCalc();

// ---- results ---------------------------------------------------------------------
double f_IvsCourseValue(std::int32_t row, double time /* min */); // degC
double f_IvsGasCourse(double time);
double f_IvsRowCourse(double time);
void P_IvsResultText(std::int32_t kind, std::int32_t row, std::string& text);
void P_IvsResultTables();
void P_IvsFillRowList();
void P_IvsSootFireDiagram(TDiagRec& d, std::int32_t row, bool withGas);
void P_IvsTableColumns(std::int32_t column, std::int32_t table);
