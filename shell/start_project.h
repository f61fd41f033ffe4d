#pragma once
// The edition's start project: the file every opened project is laid over,
// so that fields a stored file lacks take the start project's values.
#include <string>

// "vbx_INI.vbq", or the edition's own start project (editions 90, 100, 160).
std::string f_EditionStartProjectName();
// Reads the edition's start project of the program folder as kind "5"
// (messages off); resets the project when that fails.
void P_LoadEditionStartProject();
