#pragma once
// Small services shared by the chimney product pages and the outlet pages:
// the user's own chimney product list, the outlet height lists, the filter
// letters of a product row, the info texts of a chimney product set and a
// chimney geometry set, switches of display settings and two questions on
// the combustion-air supply of the installation room. Lists go into
// AwWorkList; the callbacks end with P_InputChanged or a page refresh.
#include "chimney/chimney_service.h"

#include <cstdint>
#include <string>

// "User_SCH.csv" of the user's folder with the chosen fixed rows in front;
// with the message flag, message 20160 when the file gave no line of its own.
void P_LoadUserSchList(bool message, bool withNone, bool withOther);
void P_LoadUserSchListFull();
void P_LoadUserSchListPlain();
void P_ListType100000();
// Outlet heights above KonzepE.MuendungE.mueL: 0.00 .. 0.20 m in steps of
// 0.01 m, then 0.3 .. 5.0 m in steps of 0.1 m (S0); 0.0 .. 5.0 m (S12).
void P_FillS0List();
void P_FillS12List();

// Filter texts of product rows; each returns whether the text is not empty.
bool f_ItemAirFilter(std::string& out);
bool f_KategorieFilterLetter(std::int32_t code, int part, std::string& out);
bool f_ItemAirDigit(std::string& out);
bool f_LageVerlaufLetter(std::string& out);

// Product line of flue item a for the page caption and the printout; part 1
// or 2 names the part of a two-part product.
void P_AKManProductText(int a, int part, const std::string& caption, std::string& out, const std::string& letters);

void P_ToggleAlterSystemKlass();
void P_ToggleAlterSObfLenAnt();
void P_ToggleAlterSVObfLenAnt();
void P_ToggleMuendEntryMode();

// Outlet-page callbacks: the outlet-and-ridge condition asks whether the
// single installation room gets its supply air from outside.
void P_AskAirSupplyForVbr();
void P_AskAirSupplyForVbr2();
