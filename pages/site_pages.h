#pragma once
// The site of the installation (page 31), its further values (page 34), the
// choice of the place list (page 32) and the user's own list of places
// (page 33), with the routines that read and write a place line.
//
// A place line is ";"-separated: 1 the place code (postcode number + country
// code x 100000), 3 "00", 4 the icon ("Aw_K" region 1, else "Aw_I"), 7 the
// country letters, "-" and the postcode text ("+" pads it to the country's
// digits), 8 the name, 9 the height with " m", 14 the height as a number,
// 15 the region code. The site page's place row takes fields 14 and 15 into
// the height and the region.
#include "core/units/units.h"
#include "core/values/value_records.h"

#include <cstdint>
#include <string>

class TvxForm;

namespace vx {
struct TSitePagesState {
    TAuswahlCode UserPlaceByHand{'C', 0, 1};
    TAuswahlCode UserPlaceFromLists{'C', 0, 2};
    TString NewPlacePostcode{};
    TString NewPlaceName{};
    TAuswahl NewPlaceRegion{'A', 0, 2, {}};
    TZahl NewPlaceHeight{'R', 0, 200.0, qDistance, 1};
    // The value fields of a place line before its height, which the place
    // row passes over.
    TString PassedField1{}, PassedField2{}, PassedField3{};
};
inline TSitePagesState gSitePages;
inline void reset_site_pages_state() { gSitePages = TSitePagesState{}; }
} // namespace vx

inline TAuswahlCode& UserPlaceByHand = vx::gSitePages.UserPlaceByHand;
inline TAuswahlCode& UserPlaceFromLists = vx::gSitePages.UserPlaceFromLists;
inline TString& NewPlacePostcode = vx::gSitePages.NewPlacePostcode;
inline TString& NewPlaceName = vx::gSitePages.NewPlaceName;
inline TAuswahl& NewPlaceRegion = vx::gSitePages.NewPlaceRegion;
inline TZahl& NewPlaceHeight = vx::gSitePages.NewPlaceHeight;

// ---- place lines --------------------------------------------------------------------
// Country code -> number of its district list (3200 + n): 30 -> 3, 40 -> 4,
// 140 -> 5, every other country 0 (no districts).
std::int32_t f_DistrictListOfCountry(std::int32_t country);
// The typed postcode as shown in field 7: every character but a digit
// becomes "+", padded with "+" and cut to the country's digits (a length
// of 0 or less keeps the typed length; at most 10).
std::string f_PlacePostcodeText(const std::string& typed, std::int32_t digits);
// The postcode number of that text: its first five characters with "+" read
// as "0"; -1 when they are no number. Five because the place code holds the
// country from the sixth digit on.
std::int32_t f_PlacePostcodeNumber(const std::string& postcodeText);
// The place line written for a place typed by hand; empty when the name has
// two characters or fewer. A ";" in the name becomes ",".
std::string f_UserPlaceLine(std::int32_t country, const std::string& typedPostcode, std::int32_t digits,
                            const std::string& name, double height, std::int32_t region);
// The file of the user's own places in the common user folder.
std::string f_UserPlaceFile();

// ---- list-fill callbacks ------------------------------------------------------------
void P_LoadCountryPlaces();
void P_LoadCountryPlacesForUser();
void P_LoadUserPlaces();
void P_LoadUserPlacesMarked();

// ---- page 33 ------------------------------------------------------------------------
// Adds the typed place (by hand) or the chosen places of the country list to
// the user's list; a name of two characters or fewer gives warning 21010.
void P_AddUserPlace();
// Takes the chosen place out of the user's list into the fields typed by hand.
void P_TakeUserPlace();
void P_CbUserPlaceByHand();
void P_CbUserPlaceFromLists();
void P_ClearUserDistrict();

// ---- pages 31 and 34 ----------------------------------------------------------------
void P_CbSiteChanged();
// Commit of the place row: a typed name of a listed place takes that place;
// any other typed name keeps its text, loses the height and asks for it.
void P_CbSitePlaceCommitted();
void P_ClearSitePlace();
void P_ClearSiteDistrict();
void P_CbOpenPlaceListChoice();
void P_CbOpenTopoMap();

void PA_SiteLocation(TvxForm& form);
void PA_SiteLocationList(TvxForm& form);
void PA_UserPlaceList(TvxForm& form);
void PA_SiteFurtherValues(TvxForm& form);
// Registers the builders of pages 31 to 34.
void P_RegisterSitePages();
