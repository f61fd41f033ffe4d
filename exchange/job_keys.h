#pragma once
// The keys of the automation job files and of the text export, each in its
// three forms (English, short German, long German), and the section heads in
// their two forms. Keys and heads are compared without regard to case.
#include <cstdint>
#include <string>
#include <string_view>

// One row of the key table; the order is the table's.
enum class TJobKey : std::int16_t {
    // [Program]
    Auto, Php, Engine, WebAuto, AutoPrint, WebAutoPrint, AutoSave, WebAutoSave, AutoCheckOnly, WebAutoCheckOnly,
    VbxFunc1, VbxLng, Name, Version, Path,
    // [Licence]
    Identification,
    // [Project]
    Project, User, Official, Date, New, Read, Open, Load, ReadX, OpenX, LoadX, Save,
    // addresses
    Name1, Name2, Name3, Name4, Address, ZipCode, City, Phone, Fax, EMail, Internet,
    // [Chimney] switches
    DOptimize, DOptimizeMax, DOptimizeMin, HOptimize, HOptimizeMax, HOptimizeMin,
    // [Chimney] blocks
    Environment, Conception, Heater, HiLoFire, InstallationRoom, ConnectorStructure, ChimneyStructure, Layer,
    ConnectorGeometry, ChimneyGeometry, Outlet, Parts, PartsV, Node,
    // conception
    Entries, HeatersAtEntry, ChimneyPosition, ChimneyPositionRun, HouseIndustry, PressureMode, CondensMode,
    AirSupply, AirSupplyMethod, EntriesExport, AppAtEntry, CascadeAtEntry, SubAbsConnAtEntry, SubAbsChim,
    // environment
    GeoNation, GeoLocation, HGeo, GeoHeight, Region, SE, SH, Ground, TotalHeight, TotalLength,
    // heat generator
    Category, ManufacturerNo, Manufacturer, ModelNo, Model, Fuel, Fan, ControlledFan, HeaterData, QN, QF, CO2, MW,
    TW, PW, HGV, VbrLuft, MVbrLuft, RSSManufacturer, RSSModel, RSS, CrossSectionAuto, CrossSection,
    CrossSectionCount, D1, D2, AirAvailable, AirPosition, AirCrossSection, AirD1, AirD2, WithLoFire,
    // installation room
    CombustionAir, ExtractAir, CalculatePB, Opening, AppsInThisRoom,
    // structures and geometries
    Wall, Material, Thickness, ThermalResist, ThermalConduct, Rugosity, TemperatureClass, PressureClass,
    CondensClass, CorrosionClass, SootburnClass, OpMode, OpModeList, DiameterList, ThicknessList, ThermalResList,
    RugosityList, Gap, H, L, Abgas, Resistance, ConnPartOut, ConnPartCold, ConnPartWarm, ChimPartOutside,
    ChimPartCold, ChimPartWarm, ChimOutletResistance, ChimOutletPressure, ChimOutletRegion, SchoHausKontakt,
    HoeheUeberSchacht, LaengeUeberDachKante, ThermalResistClass, VerificationClass, Result, Cert, Class,
    SystemClass, PlantClass, Standard, Distance,
    Count_
};
inline constexpr int kJobKeyCount = static_cast<int>(TJobKey::Count_);

struct TJobKeyForms {
    std::string_view English, Short, Long;
};

// The section heads, in table order.
enum class TJobSection : std::int8_t {
    Program, Licence, Project, Address1, Address2, Address3, Address4, Chimney, ClassSystem, ClassPlant, Result,
    Count_
};
inline constexpr int kJobSectionCount = static_cast<int>(TJobSection::Count_);

struct TJobSectionForms {
    std::string_view English, German;
};

const TJobKeyForms& f_JobKeyForms(TJobKey key);
const TJobSectionForms& f_JobSectionForms(TJobSection section);

// The key equals one of the forms (upper-cased both), forms tried in order;
// forms beyond high (0-based) are not tried.
bool f_KeyIs(std::string_view key, const TJobKeyForms& forms, int high = 2);
inline bool f_KeyIs(std::string_view key, TJobKey row) { return f_KeyIs(key, f_JobKeyForms(row)); }
// The 1-based position of the first form found anywhere in the line (case
// ignored), 0 when none occurs.
int f_LineStartsWithKey(std::string_view line, const TJobKeyForms& forms, int high = 2);
// The upper-cased line begins with the upper-cased first or second head.
bool f_SectionIs(std::string_view line, const TJobSectionForms& forms);
// The key's row in the table; Count_ when the key is none of them.
TJobKey f_FindJobKey(std::string_view key);
// key "=" value.
std::string P_ExpKeyValue(std::string_view key, std::string_view value);
