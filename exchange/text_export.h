#pragma once
// The text export: at program end the current project and its result go to
// "vbx_export.txt" as key lines ("key=value", or padded with a comment in
// the formatted form) that the job reader can read back. Started through
// the Wosk interface, the export writes that program's exchange ini
// instead.
#include "core/values/value_records.h"
#include "exchange/exchange_service.h"

#include <cstdint>
#include <string>
#include <vector>

// The export file's path, empty when none is due.
std::string f_TextExportPath();
// The export lines (CR LF not included) for the grade.
std::vector<std::string> f_TextExportLines(std::int32_t grade);

// The formatted form is chosen.
bool f_ExpFormatted();
// One export line: the plain form "key=value", or the formatted form with
// the comment.
std::string f_ExpLine(const std::string& key, const std::string& value, const std::string& comment,
                      bool formatted);
// The German or the English section head of the pair.
std::string f_ExpSectionLang(const std::string& english, const std::string& german);

// Comments of the flue-product classes.
std::string f_PressureClassText(std::int32_t code);
std::string f_CondensClassText(std::int32_t code);
std::string f_CorrosionClassText(std::int32_t code);
std::string f_SootFireClassText(std::int32_t code);
// The letters of a set as their digit-alphabet numbers joined by "/".
std::string f_ExpNumbersList(const std::string& letters);
