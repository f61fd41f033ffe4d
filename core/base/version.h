#pragma once
#include "vx_version.h"

namespace vx {
inline constexpr int kVersionMajor = VX_VERSION_MAJOR;
inline constexpr int kVersionMinor = VX_VERSION_MINOR;
inline constexpr int kVersionPatch = VX_VERSION_PATCH;
inline constexpr const char* kVersionString = VX_VERSION_STRING;
inline constexpr const char* kProgramName = VX_PROGRAM_NAME;
} // namespace vx
