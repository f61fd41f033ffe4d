#pragma once
// The accessories of the flue system: the overview page 40 with a row per
// accessory that opens its own page, the outlet-fitting page 41 and the
// outlet-nozzle page 42.
class TvxForm;

void PA_AccessoryList(TvxForm& form);
void PA_AccessoryOverview(TvxForm& form);
void PA_AccessoryPage41(TvxForm& form);
void PA_OutletFitting(TvxForm& form);
void PA_AccessoryNozzle(TvxForm& form);
void PA_Nozzle(TvxForm& form);

// Click handler of the documents button of page 40: the maker's documents
// on accessories (web document 5).
void P_OpenAccessoryDocs();

// Registers the builders of pages 40 to 42.
void P_RegisterAccessoryPages();
