#pragma once
// Interim: the silencer queries of the chimney and accessory module that the
// installation topology reads, built from their stated contract until that
// module lands here. They read the concept record of the working project.
#include <cstdint>

// A flue-gas silencer is present (KonzepE.ASDVorh has code 2).
bool f_ASDVorh();
// A silencer is present and silencer i (1..31) sits in a connecting piece:
// the last digit of its installation place is 1.
bool f_ASDInVerb(std::int32_t i);
