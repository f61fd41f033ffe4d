#pragma once
// The take-over of a catalogue value: a selection row writes the chosen
// catalogue line into a buffer copy (AKManH, WerzH) and marks every field it
// filled in the field's state word; the take-over moves the marked values
// into the working copy (AKManE, WerzE) and consumes the marks.
//
// State-word masks:
//   1    set automatically (by a catalogue row or by the program)
//   2    derived by the program ("*" in the catalogue); keeps 1 when list marks go
//   4    came from a selection-list row
//   8    a selection's text came from the row as well
//   16   came from a list whose id lies in 100001..299999
//   128  set with 1 on values the heat-generator take-over fills
//   512  buffer only: the catalogue marks the field as not given ("~")
#include "core/base/arr.h"
#include "core/values/value_records.h"
#include "heaters/heaters_service.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

// 81 slots of value records that a selection row governs; unused slots are empty.
using AKFieldTable = Arr<TValueRef, 0, 80>;

// The record of the same kind `distance` bytes behind `ref` (its counterpart
// in the other copy of the project record); an empty slot stays empty.
TValueRef f_ValueRefShifted(const TValueRef& ref, std::ptrdiff_t distance);
// Bytes from record `from` to record `to`, two copies within the project record.
template <class R>
std::ptrdiff_t f_RecordDistance(const R& from, const R& to)
{
    return reinterpret_cast<const char*>(&to) - reinterpret_cast<const char*>(&from);
}

// Clears the masks 4, 8 and 16, and 1 unless 2 is set.
void P_ClearListMarks(std::int32_t& state);

// Take-over of one value W from its buffer B.
// refresh false (a new selection): B marked 512 clears W's list marks and
// keeps W's value; B marked 1 gives W its value (and with copyState its
// state); B's state becomes 0 in every case.
// refresh true (renew product values): W keeps its value unless it has the
// masks 1 and 4; a selection's text follows only with mask 8. B is unchanged.
void P_AdoptAuswahl(TAuswahl& W, TAuswahl& B, bool refresh, bool copyState);
void P_AdoptZahl(TZahl& W, TZahl& B, bool refresh, bool copyState);
void P_AdoptString(TString& W, TString& B, bool refresh, bool copyState);
void P_AdoptCode(TAuswahlCode& W, TAuswahlCode& B, bool refresh, bool copyState);

// The same for a record of any kind whose buffer lies `distance` bytes behind
// it in the project record, by the working record's kind letter: "A" and
// "D" selection, "C" code only, "R" number, "S" text; any other letter (or an
// empty slot) does nothing.
void P_AdoptByKind(const TValueRef& work, std::ptrdiff_t distance, bool refresh, bool copyState);

// Writes the fields of a chosen catalogue line into the records of a
// governed-field table, slot by slot (an empty slot takes a field and writes
// nothing), as a selection row does with the line it was given, and marks
// each (productList: the line comes from a product list). `fields` is the
// line from the first field the table governs on.
void P_SpreadCatalogueLine(const AKFieldTable& table, const std::string& fields, bool productList);

namespace vx {
// The portal texts of a chosen catalogue product, while the run's portal
// index is loaded and the maker's number is not negative: the product's key
// (of base, maker and the product's portal folder), the key's general entry
// and its picture address. Without an index they stay as they are.
void take_portal_texts(std::int32_t base, std::int32_t maker, const TString& folder, TString& key, TString& entry,
                       TString& picture);
} // namespace vx
