#pragma once
// Mass-flow tables of the ceramic-liner expert opinion and their lookup.
//
// Seven tables give, for a set of class keys, the largest (wide rows) and the
// smallest (narrow rows) permitted flue-gas mass flow over the effective
// height. Values are integers in mg/s, heights in mm.
//
// The tables are data of the expert opinion and are read from text files in
// the folder "Tessmar" of the program folder, one file per table:
//
//   file                              rows  layout
//   TessmarMaxFlowTable1.tab          2880  wide   one strand
//   TessmarMinFlowWetTable1.tab        159  narrow one strand, mode W
//   TessmarMinFlowDryTable1.tab        160  narrow one strand, mode D
//   TessmarMaxFlowTable2.tab           864  wide   two strands
//   TessmarMinFlowWetTable23.tab        72  narrow two or three strands, mode W
//   TessmarMinFlowDryTable23.tab        72  narrow two or three strands, mode D
//   TessmarMaxFlowTable3.tab           864  wide   three strands
//
// One row per line, its integers separated by ";"; lines beginning with "#"
// and empty lines are comments.
//   wide:   strands;ratio class;conn class 1;conn class 2;draught class;
//           temperature key;height;dimension class;largest flow
//   narrow: height;temperature key;dimension class;smallest flow
//
// A table is accepted only when its rows lie exactly on the key grid of the
// expert opinion in its order (so heights strictly ascend within a group),
// zeros stand only as a leading run of a wide group and no group decreases
// with height. One failing table refuses the whole set: the module never
// computes with part of the data.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

inline constexpr int kTessmarTableCount = 7;
// Code of the evaluation when the tables could not be loaded.
inline constexpr std::int32_t kTessmarTablesMissing = -20;

enum class TessmarTable : int {
    MaxFlow1 = 0,
    MinFlowWet1 = 1,
    MinFlowDry1 = 2,
    MaxFlow2 = 3,
    MinFlowWet23 = 4,
    MinFlowDry23 = 5,
    MaxFlow3 = 6,
};

struct TTessmarTables {
    bool Tried = false;  // a load was attempted since the last reset
    bool Ok = false;     // all seven tables loaded and checked
    bool Sample = false; // the files say they hold sample data
    std::string Error;   // why the set was refused
    std::array<std::vector<std::int32_t>, kTessmarTableCount> Rows{}; // flat, 9 or 4 values a row
};

// The file name of a table ("TessmarMaxFlowTable1.tab").
std::string tessmar_table_file(TessmarTable t);
// Loads and checks the seven tables from the folder; on failure the set is
// empty and `Error` names the file, line and fault.
TTessmarTables tessmar_load_tables(const std::string& folder);
// The tables of the program folder, loaded on first use (a refusal is
// written to the protocol once); false when they are not usable.
bool tessmar_tables_ready();

} // namespace vx

// Lookups: 0 and the interpolated value, or a negative code and 0.
std::int32_t f_TessmarLookup1(std::int32_t ratio, std::int32_t class1, std::int32_t class2, std::int32_t draught,
                              std::int32_t temperature, std::int32_t height, std::int32_t dimension,
                              std::int32_t& value);
std::int32_t f_TessmarLookup4(std::int32_t ratio, std::int32_t class1, std::int32_t class2, std::int32_t draught,
                              std::int32_t temperature, std::int32_t height, std::int32_t dimension,
                              std::int32_t& value);
std::int32_t f_TessmarLookup7(std::int32_t ratio, std::int32_t class1, std::int32_t class2, std::int32_t draught,
                              std::int32_t temperature, std::int32_t height, std::int32_t dimension,
                              std::int32_t& value);
std::int32_t f_TessmarLookup2(std::int32_t height, std::int32_t temperature, std::int32_t dimension,
                              std::int32_t& value);
std::int32_t f_TessmarLookup3(std::int32_t height, std::int32_t temperature, std::int32_t dimension,
                              std::int32_t& value);
std::int32_t f_TessmarLookup5(std::int32_t height, std::int32_t temperature, std::int32_t dimension,
                              std::int32_t& value);
std::int32_t f_TessmarLookup6(std::int32_t height, std::int32_t temperature, std::int32_t dimension,
                              std::int32_t& value);

// Height step between (x0, y0) and (x1, y1) at height a (mm); codes 0, -13
// (no value at or below a), -14 (none at or above), -15 (heights not
// ascending).
std::int32_t f_TessmarInterp(std::int32_t a, std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
                             std::int32_t& value);
// Temperature step of two lookup results (y0 with code0 at key t0, y1 with
// code1 at t1) at the flue-gas temperature t (degC); codes 0, -1 (a value of
// 0), -3 (keys not ascending) or the first failing lookup's code.
std::int32_t f_TessmarInterp2(std::int32_t t, std::int32_t t0, std::int32_t y0, std::int32_t t1, std::int32_t y1,
                              std::int32_t code0, std::int32_t code1, std::int32_t& value);
