#pragma once
// The pages of the special calculation modules: the free-standing flue
// (107, 145..151) and the ceramic liner (127).
void P_RegisterModulePages();
