#pragma once
// Interim: two chimney product rules that the concept upkeep calls, until the
// product rules of the chimney subsystem provide them under these names.
// Each records its calls only and changes no product.

// Category of the chimney products by the run of the flue system.
void P_AdaptChimneyCategoryToRun();
// Connecting-piece variant of heat-generator data set w by its air-flue
// device; with derive its position is derived from the category.
void P_AdaptVerbToWLA(int w, bool derive);

namespace vx {
struct TInterimProductRules {
    int CategoryByRunCalls = 0;
    int VerbToWLACalls = 0;
};
inline TInterimProductRules gInterimProductRules;
inline void reset_interim_product_rules() { gInterimProductRules = TInterimProductRules{}; }
} // namespace vx
