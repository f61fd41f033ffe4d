#pragma once
// Picture names of the bitmap library for domain codes, a few fixed keys, and
// the fixed captions of the connecting piece and the flue system. An empty
// picture name means no picture. Captions are text-table entries returned as
// stored (with their "|" forms); callers split them with f_Text1/f_Text2.
#include "texts/texts_service.h"

#include <cstdint>
#include <string>

std::string f_OutputTargetPicName(int target);
std::string f_AwLuftPicName(int n);
std::string f_SystemCategoryPicName(std::int32_t code);
std::string f_MoistureClassPicName(std::int32_t code);
std::string f_PressureClassPicName(std::int32_t code);
std::string f_AnnularFlowPicName(std::int32_t code);
std::string f_SMArtPicName(int n);
std::string f_WdwModePicName(int n);
std::string f_OpeningSidesPicName(int sides, int kind);
// side1, side2 in m
std::string f_OpeningShapePicName(std::int32_t sectionCode, double side1, double side2);
// The angle class of a fitting picture: 30, 45, 60, 87 or 90 (degrees);
// undefined counts as 90.
int f_FittingAngleClass(double angle);
// The T-piece kinds 45 to 49 compute alike and differ only by the branch
// angle their names and pictures give: the kind that names angle (degrees).
// Any other kind, and a T-piece without an angle, stays as it is.
std::int32_t f_TeeKindOfAngle(std::int32_t kind, double angle);
// angle in degrees; undefined counts as 90
std::string f_FittingPicName(std::int32_t kind, double angle);
std::string f_AKatPicName(std::int32_t code);
std::string f_CheckPicName(bool passed);
std::string f_AlterPicName(std::int32_t a, std::int32_t b, std::int32_t c);

// The last six digits of n (after dividing n by 10 while it exceeds 9999999),
// zero-padded.
std::string f_SixDigitKey(std::int64_t n);
std::string f_TermsTitle();

std::string f_CapConnector();
std::string f_CapConnectors();
std::string f_CapConnectorShort();
std::string f_CapConnectorSection();
std::string f_CapConnectorSections();
std::string f_CapConnectorDataMenu();
std::string f_CapConnectorMissing();
std::string f_CapConnectorRoute();
std::string f_CapWithConnector();
std::string f_CapWithoutConnector();
std::string f_CapFlueVertical(int type);
std::string f_CapFlueSection();
std::string f_CapFlueSections();
std::string f_CapFlueDataMenu();
