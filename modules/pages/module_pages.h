#pragma once
// The pages of the special calculation modules: the free-standing flue
// (107, 145..151), the ceramic liner (127) and the masonry heater (75..79, 81).
void P_RegisterModulePages();
