#pragma once
// The values a project's input implies and the run takes as entered: the
// completed heat-generator data, the depth of a round or square outlet, the
// products' defaults, filled cross-sections, wall layers and their
// conductivities, the outlet fitting's resistance, the gap material the
// rules prescribe. The input check of the pages derives them before it
// grades the input, and the engine without the window derives them the
// same way before a run: both call derive_project_inputs.
#include <cstdint>

namespace vx {

// How the inputs are derived: in an automation run or not, and what the
// window adds at the point where the derivation reaches the product or
// geometry concerned (both may be empty).
struct TInputDerivation {
    // An automation run (as the input check takes it) keeps the values the
    // job gave.
    bool automat = false;
    // The customer edition's default length of geometry item a, entered as
    // a user would.
    void (*defaultLength)(int a) = nullptr;
    // A product whose cross-section is open and can be sized from its heat
    // generators: its sizing page, opened for the element (the digit of the
    // first letter of its set), whose opening sizes it.
    void (*sizingPage)(std::uint8_t page, std::int32_t element) = nullptr;
};

// Every strand carries a heat generator, there are no more than thirty,
// and each is connected to the flue system: the installation can be laid
// out into sections.
bool installation_laid_out();

// Builds the topology and writes the derived values into the project, in
// the order the input check grades them. Nothing when the installation
// cannot be laid out (installation_laid_out).
void derive_project_inputs(const TInputDerivation& how);

} // namespace vx
