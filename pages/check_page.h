#pragma once
// The command to check and calculate and the model of the check page: the
// page lists the findings of the check list by kind behind two switches and
// leads from a chosen finding to the page where its value is entered.
// f_CheckBeforeCalculation is declared in the service header.
#include "pages/pages_service.h"

#include <cstdint>
#include <string>

// Rebuilds the list of the check page: errors, then warnings, each only
// while its switch shows 2.
void P_FillCheckPageList();
// Switching off the last shown kind switches the other on.
void P_CheckErrorsToggled();
void P_CheckWarningsToggled();
// The entry (0-based) of the page list was chosen.
void P_CheckEntryChosen(std::int32_t entry);
// Adds an extra line in check-list form to the page list, also when an equal
// line is there.
void P_AddCheckPageLine(std::int32_t code, const std::string& icon, const std::string& field6,
                        const std::string& field7, std::int32_t messageId, const std::string& title);
