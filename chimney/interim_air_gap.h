#pragma once
// Interim: the chimney page's update of the annular-gap material codes of the
// chimney items. Until the chimney subsystem provides it the codes stored in
// the product data are taken as they are.
void P_SetChimneyAirGapMat();
