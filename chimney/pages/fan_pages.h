#pragma once
// The fans of the flue system: page 43 asks which fan exists and picks it
// from the catalogue, pages 44 and 45 show and edit the curve of the
// flue-gas fan and of the second fan with their diagrams.
#include <cstdint>

class TvxForm;

void PA_AccessoryFans(TvxForm& form);
void PA_FanChoice(TvxForm& form);
void PA_FanCurveSKV(TvxForm& form);
void PA_SKVCurvePage(TvxForm& form);
void PA_FanCurveVEV(TvxForm& form);
void PA_VEVCurvePage(TvxForm& form);

// The fan blocks of page 43.
void P_FanChoiceSKV(TvxForm& form, std::int32_t& y);
void P_FanChoiceVEV(TvxForm& form, std::int32_t& y);

// Registers the builders of pages 43 to 45.
void P_RegisterFanPages();
