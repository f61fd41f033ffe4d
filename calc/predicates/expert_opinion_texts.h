#pragma once
// Texts of the expert-opinion options of the norm settings.
#include "calc/calc_service.h"

#include <string>

