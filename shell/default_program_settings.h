#pragma once
// Shared-settings copies that the shell performs on behalf of the settings
// pages and the default-settings step.
#include <cstdint>

// Copies the working CommonData0..3 into UserCfg.ComData0..3 (deep copies).
// Run when the program settings are set to their defaults and when the
// edition's logo and letter are set.
void P_StoreCommonData();

// The apply button of the settings page of part 1, 2 or 3: copies that
// working copy into both the user configuration and the working project, so
// the change holds for the user and for the project without a save. Any
// other part number does nothing (part 0 has no such page; its copies follow
// the file layer). Only the copy lives here; refreshing the page is the
// caller's.
void P_CommonDataApply(std::int32_t part);
