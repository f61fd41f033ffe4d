#pragma once
// Interim: the working user configuration now lives with the working
// records; this header forwards there until its includes are replaced.
#include "core/records/working_records.h"
