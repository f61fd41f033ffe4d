#pragma once
// Re-assigning elements by dragging one component picture onto another: a
// drop makes the target element share the source element's data set, or
// moves a heat generator into an installation room; a Ctrl+click gives an
// element a data set of its own. None of the rules acts with exactly one
// heat generator, nor between a picture and itself.
#include <cstdint>
#include <string>

class TGrafImage;

// Whether a drop of source onto target would be accepted, with the two
// lines of the drop notice.
bool f_DropInfo(const TGrafImage& source, const TGrafImage& target, std::string& first, std::string& second);
// Carries out an accepted drop; the notice lines (empty when there is
// nothing to report).
void P_DropElement(const TGrafImage& source, const TGrafImage& target, std::string& first, std::string& second);
// The Ctrl+click: the picture's chimney section, connecting piece or heat
// generator gets a data set of its own.
void P_DetachElement(const TGrafImage& picture);
// Brings the program up to date after set of the list of page code ("f"
// chimney products, "V" connecting-piece products, "<" heat generators, "1"
// installation rooms) changed.
void P_AfterAssignmentChange(char pageCode, std::int32_t set, std::int32_t element);
