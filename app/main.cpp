#include "core/base/version.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/values/value_codec.h"

#include <cstdio>
#include <string>

namespace {

std::string hex(const std::string& bytes)
{
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

// Shows the number layer at work until the program's main job takes over.
void show_number_layer()
{
    TZahl z;
    z.Value = 200.0;
    z.Quantity = 1;
    z.Unit = 1;
    const std::string stored = f_EncodeZahl(z);
    TZahl back;
    P_DecodeZahl(back, f_TagTR(), stored);
    std::printf("Number 200 stored as: %s\n", hex(stored).c_str());
    std::printf("Read back: %s (quantity %d, unit %d)\n", f_RealToStr(back.Value).c_str(),
                back.Quantity, back.Unit);

    TZahl missing;
    missing.Value = Undefiniert;
    TZahl missing_back;
    P_DecodeZahl(missing_back, f_TagTR(), f_EncodeZahl(missing));
    std::printf("Undefined value reads back as \"%s\"\n", f_RealToStr(missing_back.Value).c_str());
    std::printf("12.3456789 to 3 decimals: %s\n", f_RealToStr(f_RoundDecimals(3, 12.3456789)).c_str());
    std::printf("\"1,5\" and \"1.5\" read as %s and %s\n", f_RealToStr(f_StrToReal("1,5")).c_str(),
                f_RealToStr(f_StrToReal("1.5")).c_str());
    std::printf("Element 10 has the letter %c, element 36 the letter %c\n", f_DigitChar(10), f_DigitChar(36));
}

} // namespace

int main()
{
    std::printf("%s %s\n", vx::kProgramName, vx::kVersionString);
    show_number_layer();
    return 0;
}
