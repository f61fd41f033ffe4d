#pragma once
// Interim: the working user configuration is now one of the working records;
// this header stays for the includes that name it.
#include "core/records/working_records.h"
