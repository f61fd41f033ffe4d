#pragma once
// The help window as the info-text routines and the page framework drive
// it: caption, title line, text pane, mail address, links, topic picture,
// portal documents, view and placement, showing and closing. Declarations
// only; the window (THilfeForm) stays with the shell. Every call does
// nothing while the window does not exist.
#include "shell/shell_service.h"

#include <cstdint>
#include <string>

// The start dialog shall announce a newly installed program version.
bool f_NewVersionInstalled();
