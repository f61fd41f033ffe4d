#pragma once
// The input check before a calculation: every group of the project's input
// (site, heat generators, installation rooms, flue products, geometry,
// accessories, air ducts) is tested and each finding goes into the check
// list. The calculation runs only when it finds no error. A few groups put
// default values into the project before they test; those writes persist.
// f_CheckInput is declared in the service header.
#include "pages/pages_service.h"
