#pragma once
// The input check of one combustion-air network before it is calculated:
// its own check run (counters reset, check list emptied) whose findings the
// check page then shows alone. Every finding carries the network number as
// its element.
// f_CheckLvb is declared in the service header.
#include "pages/pages_service.h"
