#pragma once
// The heat-output pages of the current heat generator (pages 63 and 80): the
// nominal load (load index 2) and, when a minimal load is given, the minimal
// load (index 1) six columns further right, with output and input, the
// combustion data of DIN EN 13384 per load and the operating switches; the
// open-fireplace variant; and the steam page (64) of a steam boiler.
#include <cstdint>
#include <string>

class TvxForm;

// Settings of the column of one load: the other load's index, the layout
// code of its rows and its heading (text part 1 singular, 2 plural, else the
// whole text). A load other than 1 and 2 leaves them unchanged.
void P_WerzLoadColumn(int w, int load, int& otherLoad, std::string& layout, std::string& heading, int textPart);
// The combustion-data rows of one load at the label column from y on.
void P_WerzCombustionRows(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w,
                          int load, int otherLoad, bool signSwitchAllowed);
// Category 100: total, dry part and water-vapour part of the mass flow.
void P_WerzMassFlowPartsRows(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w,
                             int load, int otherLoad);
// The volume flow at flue-gas temperature, VW x TW / 273, 1 decimal ("?"
// when undefined).
std::string f_WerzOperatingVolumeFlowText(int w, int load);
// Body of the heat-output page of an open fireplace.
void P_WerzOpenFireplacePage(TvxForm& form);
// Body of the ordinary heat-output page of heat generator w.
void P_WerzOutputRows(TvxForm& form, int w);
// Builders of pages 63 and 80 (heat output) and 64 (steam).
void PA_WerzData(TvxForm& form);
void PA_WerzLoad(TvxForm& form);
