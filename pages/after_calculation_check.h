#pragma once
// Plausibility warnings after the calculation: products are compared with
// the heat generators and with the computed values, and what is doubtful
// becomes a warning of the check list or a notice.
// f_CheckAfterCalculation is declared in the service header.
#include "pages/pages_service.h"
