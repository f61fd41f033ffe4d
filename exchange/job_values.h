#pragma once
// The values of a job's chimney section written into the project: each key
// of the block the parser opened last sets fields of the current heat
// generator, room, product, geometry, node or the concept.
#include <string>

// True when the key was acted upon.
bool P_ParseJobValue(const std::string& key, const std::string& value);
bool P_ParseEnvironmentValue(const std::string& key, const std::string& value, int intValue, double number);
// Once the job is read: the installation follows each appliance whose
// catalogue type the job chose, as it follows one chosen on the
// heat-generator page.
void P_JobInstallationFollowsChosenTypes();
// Takes the next item of a ","-separated list (the list loses it) into out;
// a compact item ("2K45") is expanded to count "/" kind "/" value.
void P_ParseCodeList(std::string& list, const std::string& separator, std::string& out);
// Integer reading of a job value: digits after an optional sign, else 0.
int f_JobInt(const std::string& value);
// Number reading of a job value ("," or "." as decimal mark), else 0.
double f_JobNumber(const std::string& value);
