#include "exchange/engine_version.h"

#include "core/environment/environment_state.h"
#include "shell/run/run_mode.h"

#include <array>
#include <charconv>

namespace vx {

bool engine_version_ok(const std::string& version)
{
    // Part by part rather than as a × 10000 + b × 100 + c: a release or
    // minor number of 100 or more must not carry into the next part.
    std::array<long, 3> parts{0, 0, 0};
    std::size_t start = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t dot = version.find('.', start);
        std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        while (!part.empty() && part.front() == ' ') part.erase(part.begin());
        while (!part.empty() && part.back() == ' ') part.pop_back();
        long v = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        parts[i] = ec == std::errc() && end == part.data() + part.size() && v >= 0 ? v : 0;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    constexpr std::array<long, 3> kLimit{2, 12, 0};
    return parts > kLimit;
}

} // namespace vx

bool f_EngineVersionOk() { return vx::engine_version_ok(ProgramVersion); }

bool f_AutomatVersionOk() { return f_EngineVersionOk() && ParameterAutomat > 0; }
