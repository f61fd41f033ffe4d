#pragma once
// Default program settings: the defaults of the four shared settings records
// (the working copies CommonData0..3) and of the user configuration, and the
// shared-settings copies that the shell performs on behalf of the settings
// pages and the default-settings step.
#include <cstdint>

// Writes the defaults of CommonData0..3. Fields without a default keep their
// values. Run at start stage 0a before the user configuration is read, so a
// stored configuration overrides the defaults field by field.
void P_DefaultCommonData();

// Copies the working CommonData0..3 into UserCfg.ComData0..3 (deep copies).
// Run when the program settings are set to their defaults and when the
// edition's logo and letter are set.
void P_StoreCommonData();

// P_StoreCommonData, then every default of the user configuration (language,
// display, the four print layouts, printout contents, search, mail, folders,
// exchange and interface behaviour). The codes of AktionMouseDown and
// AktionMouseDownInListe are copied into ClickMode and ListClickMode.
void P_DefaultProgramSettings();

// The apply button of the settings page of part 1, 2 or 3: copies that
// working copy into both the user configuration and the working project, so
// the change holds for the user and for the project without a save. Any
// other part number does nothing (part 0 has no such page; its copies follow
// the file layer). Only the copy lives here; refreshing the page is the
// caller's.
void P_CommonDataApply(std::int32_t part);
