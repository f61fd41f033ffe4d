/*
 * Reads the installation's settings file into gInstallation and hands the edition code and
 * customer number on to the editions and the input elements. Each text passes through
 * bounded_number or switch_on, so unusable entries end as 0 or off.
 */
#include "shell/run/installation.h"

#include "core/environment/folders.h"
#include "platform/ini/ini_file.h"
#include "platform/system/files.h"
#include "shell/editions/editions.h"
#include "ui/forms/widgets/input_element_state.h"

#include <charconv>

namespace {

// A whole number in [0, max]; def otherwise.
std::int32_t bounded_number(const std::string& text, std::int32_t max, std::int32_t def)
{
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be the number: "12a" stops early and gives def, as does 10000 with a max
    // of 9999.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v < 0 || v > max) return def;
    return v;
}

bool switch_on(const std::string& text)
{
    const std::string t = vx::ini::fold_case(text);
    return t == "1" || t == "TRUE" || t == "YES" || t == "JA";
}

} // namespace

namespace vx {

void read_installation_settings()
{
    // Starting from the defaults keeps values of an earlier read from surviving when the file is
    // gone.
    gInstallation = TInstallationState{};
    const std::string file = program_file_any_case(kInstallationFile);
    if (sys::is_file(file)) {
        const auto value = [&](const char* key) { return ini::read_string(file, kInstallationSection, key, ""); };
        gInstallation.EditionCode = bounded_number(value("Edition"), kMaxEditionCode, 0);
        gInstallation.CustomerNumber = bounded_number(value("Customer"), kMaxCustomerNumber, 0);
        gInstallation.NeutralTitle = switch_on(value("NeutralTitle"));
        gInstallation.ForceEntwurf2013 = switch_on(value("ForceEntwurf2013"));
        gInstallation.AltermLVDefault = switch_on(value("AltermLVDefault"));
    }
    // Set without a file too: it records that reading was done, not that settings were found.
    gInstallation.Read = true;
    EditionCode = gInstallation.EditionCode;
    gInputElements.CustomerNumber = gInstallation.CustomerNumber;
    // The customer number names the user-administration file and the
    // configured customer's login; 0 is no customer.
    gEdition.CustomerNo = gInstallation.CustomerNumber > 0 ? std::to_string(gInstallation.CustomerNumber) : "";
}

} // namespace vx
