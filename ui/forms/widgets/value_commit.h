#pragma once
// The road of an edited value into the project: the take-over writes what
// the user typed or chose in an input row into the row's value record (by
// kind, with unit conversion and the range check), the commit records the
// change, runs the row's callback and rebuilds the page, and the commit of
// the active row is what every path that leaves a row calls.
#include "ui/ui_service.h"

#include <cstdint>

class TMV;
class TvxMultiEditItem;

// Writes the row's content into its record; changed (set false by the
// caller) tells whether the value changed. item: the chosen list entry, or
// nullptr for typed content. Nothing happens without a row.
void P_TakeOverValue(TMV* row, bool& changed, TvxMultiEditItem* item);
// Marks the project modified, runs the row's commit callback and rebuilds
// the page when refresh is set and the callback did not cancel it.
void P_CommitElement(TMV*& row, bool refresh);
// The record is a choice of what a page shows, not project data: a row
// bound to it commits without marking the project modified.
void P_MarkViewChoice(const void* record);
// Takes over and commits the active row of the current page.
void P_CommitActiveElement(bool refresh);
// Shows the number in unit system index (1..4): the unit bytes of the
// record and of its linked record change, the page is rebuilt.
void P_SetUnitIndex(TMV* row, std::uint8_t index);
// Whether the row's quantity allows another display unit.
bool f_UnitSwitchable(const TMV* row);
// f_ActiveAddressNo (ui/ui_service.h): the project address one of whose 20
// items the active row of the current page edits.
