#pragma once
// The start project: every new project is loaded from an init project file,
// so that the maker, an edition firm or the user can keep a project whose
// values every new project starts with. The edition's start project of the
// program folder comes first, the user's own "vbx_INI.vbq" is laid over it
// field by field, then the edition presets, the title of a new project and
// today's date. While the marker file "vorbex.map" lies in the program
// folder, the program folder's init project is rebuilt from the reset
// project first.
#include "shell/shell_service.h"

#include <string>

// "vbx_INI.vbq", or the edition's own start project (editions 90, 100, 160).
std::string f_EditionStartProjectName();
// The start data of a new project (the steps above).
void P_LoadStartProject();
// Every connecting piece and chimney section gets the edition firm's makers
// and chimney sections its standard construction.
void P_EditionPresetWosk();
// Heat generator 1 gets the edition's typical appliance, copied into every
// other heat-generator data set, and the nodes their fittings.
void P_EditionPresetOem();
