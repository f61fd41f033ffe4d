#pragma once
// The callbacks of the detail pages of a heat generator (CurrentWerz): the
// flue-gas heat exchanger (EDaten.WTE), the draught diverter (EDaten.RSSE),
// the flue spigot with its combustion-air connection, the draught source
// switch, the information and help buttons and the approval documents.
// Like those of the data page they take no arguments and end by marking
// the results invalid where a value changed.
#include <cstdint>

class TvxForm;

// Maker and type rows of the heat exchanger and of the draught diverter: the
// info texts come from the chosen list line; the delete entry (-1) clears
// maker and type. An exchanger without a type gets its product values back
// at their defaults.
void P_WTEMakerChosen();
void P_WTETypeChosen();
void P_RSSMakerChosen();
void P_RSSTypeChosen();

// Spigot rows: unless the combustion-air connection lies apart (WLALage 2)
// the connection's sides are limited to the spigot's; a changed spigot
// clears the connecting-piece dimensions. The two row callbacks then let
// the connecting pieces follow the heat generator, with or without deriving
// their requirements.
void P_WerzSpigotLimit2();
void P_WerzSpigotChanged();
void P_WerzSpigotChangedKeep();
// The connection row: the spigot's sides limited to the connection's.
void P_WerzSpigot1Limited();

// Sets (DraughtSignChoice code 2) or clears the program-set bit of PW at
// both loads.
void P_WerzPWAutoSwitch();
// Copies shape and sides of the spigot into the exchanger's first
// cross-section.
void P_WTECopyCrossSection();
// Resistance coefficient and pressure loss of the diverter swap.
void P_ToggleRSSAlterZetaDP();

// Information and help.
void P_ShowHKIHelp();
void P_ShowWerzMakerInfo();
void P_ShowWerzTypeInfo();
void P_ShowWerzHKIInfo();
void P_ShowWTEInfo();
void P_ShowWTETypeHelp();
void P_ShowRSSInfo();
void P_ShowRSSTypeHelp();

// The approval documents DownHE1 and DownHE2 of the current heat generator.
void P_OpenWerzApprovalDoc1();
void P_OpenWerzApprovalDoc2();
// Up to two approval buttons of heat generator w, 25 x 25 px, from x to the
// left 27 px apart, each only for a named document; returns the number
// placed.
int f_WerzApprovalButtons(TvxForm* form, int w, std::int32_t x, std::int32_t y);
