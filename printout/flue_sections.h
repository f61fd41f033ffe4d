#pragma once
// The sections of the calculation printout that describe the flue item by
// item: the product of a connecting piece or chimney section (category,
// maker and type, per cross-section its size, order number and wall
// build-up, the type designation and the approvals), its geometry
// (fittings, heights and lengths) and the run of the chimney or of the
// extension piece.
#include "core/base/arr.h"
#include "printout/printout_service.h"

#include <cstdint>

struct TWidE;

void P_PrintWallBuildUp(int& y, std::int32_t a, int section);
// True when a row was printed; the flag changes nothing.
bool P_PrintApprovalRows(std::int32_t a, int& y, bool flag);
void P_PrintConnectorChimneyGeometry(std::int32_t a, int& y, bool withTitle);
void P_PrintFittingRows(int& y, const vx::Arr<TWidE, 1, 9>& rows, bool ninthRowToo);
// run 1 the chimney, 2 the extension piece; the title is always printed.
void P_PrintChimneyRunSection(std::int32_t run, int& y, bool withTitle);
