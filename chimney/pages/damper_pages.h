#pragma once
// The flue-gas damper pages: the damper data sets with the heat-generator
// letters that share each (84) and one data set (85): present or not, maker,
// type and the two resistance coefficients a chosen type fills.
#include <string>

class TvxForm;

namespace vx {
struct TDamperPagesState {
    // The data set page 85 shows, 1..30.
    int CurrentWAKE = 1;
};
inline TDamperPagesState gDamperPages;
inline void reset_damper_pages() { gDamperPages = TDamperPagesState{}; }
} // namespace vx

inline int& CurrentWAKE = vx::gDamperPages.CurrentWAKE;

void PA_DamperAssignment(TvxForm& form);
void PA_Damper(TvxForm& form);

// Description of data set w for the assignment page: the fixed text for a
// missing value when the damper is absent, else maker, type and zetas.
void P_WAKEDescription(int w, std::string& text);

// Row callbacks; every one ends with the results invalidated.
void P_WAKEChanged();
void P_WAKESetChanged();
void P_WAKEManufacturerChanged();
void P_WAKETypeChanged();
void P_WAKEManufacturerInfo();
void P_WAKETypeInfo();
