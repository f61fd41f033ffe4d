#pragma once
// Stored form of the value records.
//
// Primitives (every integer little-endian, built by shifts so the layout does
// not depend on the host):
//   Bin4(n)   4 bytes, two's complement, least significant first
//   Bin8(x)   8 bytes, the IEEE bits of x, least significant first; no
//             conversion, so the undefined value and infinities keep their bits
//   Chunk(s)  Bin4(len(s) + 4) followed by s; the length counts itself
//
// Type descriptors are the chunk of a two-letter tag (6 bytes):
//   "TR" TZahl   "TA" TAuswahl   "TC" TAuswahlCode   "TS" TString
//   "TE" TE2BVar "TM" TNotiz     "IN" int32
//
// Value chunks (the kind letter is not stored; the descriptor stands for it):
//   TZahl         Chunk(Bin4 State, Quantity byte, Unit byte, Bin8 Value)  18 bytes
//   TAuswahl      Chunk(Bin4 State, Bin4 Code, Chunk Text)                 16 + text
//   TAuswahlCode  Chunk(Bin4 State, Bin4 Code)                             12
//   TString/TE2BVar/TNotiz  Chunk(Bin4 State, Chunk Text)                  12 + text
//   int32         Chunk(Bin4 value)                                         8
//
// Decoders receive the stored descriptor (from the stored schema, not the
// field's present kind) and the whole stored value chunk. They never fail:
// missing bytes read as zero, lengths only bound what is copied, and a
// descriptor of another kind leaves the field untouched. Cross-kind rule: a
// TAuswahl takes a stored "TC" over (empty text); nothing else changes kind.
#include "core/numbers/undefined.h"
#include "core/values/value_records.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// --- primitives ---------------------------------------------------------
std::string f_IntToBin4(std::int32_t n);
std::string f_RealToBin8(double x);
std::int32_t f_Bin4ToInt(std::string_view s);
double f_Bin8ToReal(std::string_view s);
std::string f_Chunk(std::string_view s);

// --- type descriptors ---------------------------------------------------
std::string f_TagTR();
std::string f_TagTA();
std::string f_TagTC();
std::string f_TagTS();
std::string f_TagTE();
std::string f_TagTM();
std::string f_TagIN();

// --- encoders -------------------------------------------------------------
std::string f_EncodeZahl(const TZahl& z);
std::string f_EncodeAuswahl(const TAuswahl& a);
std::string f_EncodeAuswahlCode(const TAuswahlCode& c);
std::string f_EncodeString(const TString& s);
std::string f_EncodeE2BVar(const TE2BVar& e);
std::string f_EncodeNotiz(const TNotiz& n);
std::string f_EncodeInt(std::int32_t i);

// --- decoders -------------------------------------------------------------
void P_DecodeZahl(TZahl& z, std::string_view descriptor, std::string_view v);
void P_DecodeAuswahl(TAuswahl& a, std::string_view descriptor, std::string_view v);
void P_DecodeAuswahlCode(TAuswahlCode& c, std::string_view descriptor, std::string_view v);
void P_DecodeString(TString& s, std::string_view descriptor, std::string_view v);
void P_DecodeE2BVar(TE2BVar& e, std::string_view descriptor, std::string_view v);
void P_DecodeNotiz(TNotiz& n, std::string_view descriptor, std::string_view v);
void P_DecodeInt(std::int32_t& i, std::string_view descriptor, std::string_view v);

// --- marker callbacks -----------------------------------------------------
// Only their identity matters: callers compare a stored callback with them.
void P_NoOpCallback();
double f_ZeroCallback1(double x);
double f_ZeroCallback2(double x);

using TNoArgCallback = void (*)();
using TCurveFunction = double (*)(double);

namespace vx {

// Shared variables set before any page exists and kept for the whole run.
struct TValueGlobals {
    // Marker of "no action" for rows, elements and buttons.
    TNoArgCallback NoCallback = &P_NoOpCallback;
    // X-Y diagram markers: a curve with the first is not drawn, one with the
    // second is drawn as a vertical line at its stored position.
    TCurveFunction ZeroCallback1 = &f_ZeroCallback1;
    TCurveFunction ZeroCallback2 = &f_ZeroCallback2;
    // How the zeta of a cross-section enlargement is converted; project files
    // older than 2.18.2 switch it to 12 on load.
    std::int32_t ZetaEnlargementMode = 1;
};
inline TValueGlobals gValues;
inline void reset_value_globals() { gValues = TValueGlobals{}; }

// Append forms of the primitives and encoders, used by the record writer so
// that a whole record is built in one growing buffer.
inline void store_bin4(char* d, std::uint32_t u) noexcept
{
    d[0] = static_cast<char>(u & 0xFF);
    d[1] = static_cast<char>((u >> 8) & 0xFF);
    d[2] = static_cast<char>((u >> 16) & 0xFF);
    d[3] = static_cast<char>((u >> 24) & 0xFF);
}
// Grows out by n bytes and returns where they start.
inline char* grow(std::string& out, std::size_t n)
{
    const std::size_t at = out.size();
    out.resize(at + n);
    return out.data() + at;
}
inline void put_bin4(std::string& out, std::int32_t n)
{
    store_bin4(grow(out, 4), static_cast<std::uint32_t>(n));
}
void put_bin8(std::string& out, double x);
inline std::uint32_t load_bin4(const char* p) noexcept
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}
// Bin4 of the fewer than four bytes left at pos; the missing ones read as zero.
std::int32_t get_bin4_cut(std::string_view s, std::size_t pos) noexcept;
// Bin4 at byte offset pos (0-based) of s; bytes past the end read as zero.
// A project is read as hundreds of thousands of these: the whole case stays
// inline, the cut one is a call.
[[gnu::always_inline]] inline std::int32_t get_bin4(std::string_view s, std::size_t pos) noexcept
{
    if (pos < s.size() && s.size() - pos >= 4) [[likely]]
        return static_cast<std::int32_t>(load_bin4(s.data() + pos));
    return get_bin4_cut(s, pos);
}
// Overwrites the four bytes at pos (which must exist) with Bin4(n).
void patch_bin4(std::string& out, std::size_t pos, std::int32_t n);
void put_chunk(std::string& out, std::string_view s);
// The stored tag of a descriptor chunk (its bytes 5 and 6), possibly shorter
// when the descriptor is truncated.
inline std::string_view stored_tag(std::string_view descriptor)
{
    return descriptor.size() > 4 ? descriptor.substr(4, 2) : std::string_view{};
}

void append_value(std::string& out, const TZahl& z);
void append_value(std::string& out, const TAuswahl& a);
void append_value(std::string& out, const TAuswahlCode& c);
void append_value(std::string& out, const TString& s);
void append_value(std::string& out, const TE2BVar& e);
void append_value(std::string& out, const TNotiz& n);
void append_value(std::string& out, std::int32_t i);

// The two tag letters of each value kind, for the schema writer.
inline constexpr std::string_view tag_of(const TZahl*) { return "TR"; }
inline constexpr std::string_view tag_of(const TAuswahl*) { return "TA"; }
inline constexpr std::string_view tag_of(const TAuswahlCode*) { return "TC"; }
inline constexpr std::string_view tag_of(const TString*) { return "TS"; }
inline constexpr std::string_view tag_of(const TE2BVar*) { return "TE"; }
inline constexpr std::string_view tag_of(const TNotiz*) { return "TM"; }
inline constexpr std::string_view tag_of(const std::int32_t*) { return "IN"; }

// Bin8 at byte offset pos; bytes past the end read as zero. As frequent as
// get_bin4: whole in one load when all eight bytes are there.
[[gnu::always_inline]] inline double get_bin8(std::string_view s, std::size_t pos) noexcept
{
    std::uint64_t u;
    if (pos < s.size() && s.size() - pos >= 8) [[likely]] {
        u = static_cast<std::uint64_t>(load_bin4(s.data() + pos)) |
            (static_cast<std::uint64_t>(load_bin4(s.data() + pos + 4)) << 32);
    } else {
        u = static_cast<std::uint32_t>(get_bin4(s, pos)) |
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(get_bin4(s, pos + 4))) << 32);
    }
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

// Exponent all ones, fraction not zero, quiet bit clear: the x87 refuses to
// load such a pattern, so old files can never have relied on reading it.
inline bool is_signalling_nan(double x) noexcept
{
    const std::uint64_t b = double_bits(x);
    return (b & 0x7FF0000000000000ULL) == 0x7FF0000000000000ULL && (b & 0x000FFFFFFFFFFFFFULL) != 0 &&
           (b & 0x0008000000000000ULL) == 0;
}

// At most `count` bytes of v from 0-based offset `from`, stopping at its end,
// into `to` (whose storage is kept).
void take_text(std::string& to, std::string_view v, std::size_t from, std::int32_t count);

// A stored number as read: a unit outside 1..4 reads as 1, a signalling NaN
// as 0.
[[gnu::always_inline]] inline void set_read_number(TZahl& z, std::int32_t state, std::uint8_t quantity,
                                                   std::uint8_t unit, double x)
{
    z.Kind = 'R';
    z.State = state;
    z.Quantity = quantity;
    z.Unit = (unit == 0 || unit > 4) ? 1 : unit;
    z.Value = is_signalling_nan(x) ? 0.0 : x;
}

// A number whose value chunk is shorter than its 18 bytes.
void decode_short_number(TZahl& z, std::string_view v);

// The two most frequent stored values, inline in the record reader;
// P_DecodeZahl and P_DecodeAuswahl are these.
[[gnu::always_inline]] inline void decode_value(TZahl& z, std::string_view d, std::string_view v)
{
    if (stored_tag(d) != "TR" || v.empty()) return;
    if (v.size() < 18) [[unlikely]] {
        decode_short_number(z, v);
        return;
    }
    set_read_number(z, static_cast<std::int32_t>(load_bin4(v.data() + 4)), static_cast<std::uint8_t>(v[8]),
                    static_cast<std::uint8_t>(v[9]), get_bin8(v, 10));
}
[[gnu::always_inline]] inline void decode_value(TAuswahl& a, std::string_view d, std::string_view v)
{
    const std::string_view tag = stored_tag(d);
    if (tag == "TA") {
        a.Kind = 'A';
        a.State = get_bin4(v, 4);
        a.Code = get_bin4(v, 8);
        // The inner length counts its own four bytes, so "at most L" takes the
        // whole stored text; the end of the value chunk bounds it.
        take_text(a.Text, v, 16, get_bin4(v, 12));
    } else if (tag == "TC") {
        // A field that was a code-only selection and now carries a text.
        a.Kind = 'A';
        a.State = get_bin4(v, 4);
        a.Code = get_bin4(v, 8);
        a.Text.clear();
    }
}
inline void decode_value(TAuswahlCode& x, std::string_view d, std::string_view v) { P_DecodeAuswahlCode(x, d, v); }
inline void decode_value(TString& x, std::string_view d, std::string_view v) { P_DecodeString(x, d, v); }
inline void decode_value(TE2BVar& x, std::string_view d, std::string_view v) { P_DecodeE2BVar(x, d, v); }
inline void decode_value(TNotiz& x, std::string_view d, std::string_view v) { P_DecodeNotiz(x, d, v); }
inline void decode_value(std::int32_t& x, std::string_view d, std::string_view v) { P_DecodeInt(x, d, v); }

} // namespace vx
