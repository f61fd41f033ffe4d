#pragma once
// Automation job files: plain CP1252 text with sections and key lines that
// fill in a project (addresses, project commands, run switches and, in the
// chimney section, the installation item by item). The reader moves the job
// away and parses it; the parser sets the job switches of the automation
// state and writes the project in memory key by key.
#include "exchange/exchange_service.h"

#include <cstdint>
#include <string>
#include <vector>

int f_ParseJobFile(const std::vector<std::string>& lines, std::uint8_t mode);

// The two-byte UTF-8 forms of the German umlauts and sharp s replaced by
// their single-byte letters; other text unchanged.
std::string f_RepairUtf8Umlauts(const std::string& text);
// Keeps "0123456789-/.()+", then drops leading characters up to the first
// digit or "+".
std::string P_CleanPhoneNumber(const std::string& text);
// Why a job's project name was refused.
enum class TJobPathRefusal { None, Outside, Link };
// A project path named by a job: only inside the template or store folder of
// the web engine or the common automation folder (whichever are set), or
// inside the own folder of a handed-over job, with no link on the way below
// that folder (the folder itself may lie below a linked path); empty when
// refused, and always empty when no folder is set. why (when given) tells a
// name outside every folder from one reached through a link.
std::string f_JobProjectPath(const std::string& name, TJobPathRefusal* why = nullptr);
// The catalogue message with its "%%" places filled by the values in
// order; places left over are dropped, so the text has no hole.
std::string f_JobMessage(std::int32_t id, const std::vector<std::string>& values);
// The job can be removed from its folder by this process: the folder is
// writable, a sticky folder lets this user remove it, and neither the file
// nor the folder is immutable or append-only.
bool f_JobRemovable(const std::string& path);
// The project of the job carries a file header (it is a project file).
bool f_JobProjectHasHeader(const std::string& path);
