/*
 * Reads one answer live from the project; the other is constant.
 */
#include "calc/interim_topology_predicates.h"

#include "core/records/working_records.h"

bool f_LageVerlaufIs4() { return EDaten.KonzepE.LageVerlauf.Code == 4; }

std::int32_t f_MaxWerzPerRoom2() { return 10; }
