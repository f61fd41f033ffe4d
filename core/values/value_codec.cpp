/*
 * Converts value records to length-prefixed byte chunks and back. Encoders grow the output string
 * by the exact record size, then fill in the new bytes, so several values can be built in one
 * buffer; the string-returning functions wrap this for a single value. Decoders check the
 * descriptor's tag first, then read fields at fixed offsets counted from the chunk's start, length
 * word included. Those offsets are repeated in the encoders and decoders and must change together.
 */
#include "core/values/value_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vx {

// Bytes are gathered unsigned, so a high byte neither sign-extends nor shifts into a sign bit. For
// "AB" at pos 1 only 0x42 is found and the result is 66; a pos at or past the end gives 0.
std::int32_t get_bin4_cut(std::string_view s, std::size_t pos) noexcept
{
    std::uint32_t u = 0;
    for (std::size_t i = 0; pos + i < s.size() && i < 4; ++i)
        u |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[pos + i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

void take_text(std::string& to, std::string_view v, std::size_t from, std::int32_t count)
{
    // count comes from stored data and may be negative. It has to be tested before the cast, which
    // would turn -1 into a huge length and copy the whole rest; substr would throw for a from
    // beyond the end.
    if (count <= 0 || from >= v.size())
        to.clear();
    else
        to.assign(v.substr(from, static_cast<std::size_t>(count)));
}

void decode_short_number(TZahl& z, std::string_view v)
{
    // Each field survives as far as its bytes reach. A 9-byte chunk keeps State and Quantity,
    // while Unit is passed as 0, which set_read_number turns into 1, and Value becomes 0.
    set_read_number(z, get_bin4(v, 4), v.size() > 8 ? static_cast<std::uint8_t>(v[8]) : 0,
                    v.size() > 9 ? static_cast<std::uint8_t>(v[9]) : 0, get_bin8(v, 10));
}

namespace {
void store_bin8(char* d, double x) noexcept
{
    // Low word first makes the eight bytes one little-endian number: 1.0, bits 0x3FF0000000000000,
    // is stored as six zero bytes, then F0 and 3F.
    const std::uint64_t u = double_bits(x);
    store_bin4(d, static_cast<std::uint32_t>(u));
    store_bin4(d + 4, static_cast<std::uint32_t>(u >> 32));
}
} // namespace

void put_bin8(std::string& out, double x) { store_bin8(grow(out, 8), x); }

void patch_bin4(std::string& out, std::size_t pos, std::int32_t n)
{
    store_bin4(out.data() + pos, static_cast<std::uint32_t>(n));
}

// s must not point into out, because grow may move the buffer before the bytes are copied.
void put_chunk(std::string& out, std::string_view s)
{
    char* d = grow(out, 4 + s.size());
    store_bin4(d, static_cast<std::uint32_t>(s.size() + 4));
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!s.empty()) std::memcpy(d + 4, s.data(), s.size());
}

namespace {

// Two nested lengths, each counting itself: "abc" gives an outer length of 15, State at 4, an
// inner length of 7 at 8 and the text from 12.
void put_text_record(std::string& out, std::int32_t state, const std::string& text)
{
    char* d = grow(out, 12 + text.size());
    store_bin4(d, static_cast<std::uint32_t>(text.size() + 12));
    store_bin4(d + 4, static_cast<std::uint32_t>(state));
    store_bin4(d + 8, static_cast<std::uint32_t>(text.size() + 4));
    if (!text.empty()) std::memcpy(d + 12, text.data(), text.size());
}

std::string tag_chunk(std::string_view tag)
{
    return f_Chunk(tag);
}

template <typename Rec>
void decode_text_record(Rec& r, char kind, std::string_view tag, std::string_view d, std::string_view v)
{
    if (stored_tag(d) != tag) return;
    r.Kind = kind;
    r.State = get_bin4(v, 4);
    // The inner length exceeds the text by its own four bytes, so for "abc" 7 bytes are requested
    // and the chunk's end stops the copy at 3. With a matching tag, an empty v resets State to 0
    // and clears the text.
    take_text(r.Text, v, 12, get_bin4(v, 8));
}

} // namespace

// Unit and Value are written as they stand; an out-of-range unit or a signalling NaN is only
// replaced on reading.
void append_value(std::string& out, const TZahl& z)
{
    char* d = grow(out, 18);
    store_bin4(d, 18);
    store_bin4(d + 4, static_cast<std::uint32_t>(z.State));
    d[8] = static_cast<char>(z.Quantity);
    d[9] = static_cast<char>(z.Unit);
    store_bin8(d + 10, z.Value);
}

void append_value(std::string& out, const TAuswahl& a)
{
    char* d = grow(out, 16 + a.Text.size());
    store_bin4(d, static_cast<std::uint32_t>(a.Text.size() + 16));
    store_bin4(d + 4, static_cast<std::uint32_t>(a.State));
    store_bin4(d + 8, static_cast<std::uint32_t>(a.Code));
    store_bin4(d + 12, static_cast<std::uint32_t>(a.Text.size() + 4));
    if (!a.Text.empty()) std::memcpy(d + 16, a.Text.data(), a.Text.size());
}

// State and Code sit at the same offsets as in a TAuswahl chunk, which lets decode_value read this
// form into a TAuswahl.
void append_value(std::string& out, const TAuswahlCode& c)
{
    char* d = grow(out, 12);
    store_bin4(d, 12);
    store_bin4(d + 4, static_cast<std::uint32_t>(c.State));
    store_bin4(d + 8, static_cast<std::uint32_t>(c.Code));
}

void append_value(std::string& out, const TString& s) { put_text_record(out, s.State, s.Text); }
void append_value(std::string& out, const TE2BVar& e) { put_text_record(out, e.State, e.Text); }
void append_value(std::string& out, const TNotiz& n) { put_text_record(out, n.State, n.Text); }

void append_value(std::string& out, std::int32_t i)
{
    char* d = grow(out, 8);
    store_bin4(d, 8);
    store_bin4(d + 4, static_cast<std::uint32_t>(i));
}

} // namespace vx

using vx::get_bin4;
using vx::stored_tag;

std::string f_IntToBin4(std::int32_t n)
{
    std::string s;
    vx::put_bin4(s, n);
    return s;
}

std::string f_RealToBin8(double x)
{
    std::string s;
    vx::put_bin8(s, x);
    return s;
}

// Bytes after the fourth are ignored, and an empty string gives 0.
std::int32_t f_Bin4ToInt(std::string_view s) { return get_bin4(s, 0); }
double f_Bin8ToReal(std::string_view s) { return vx::get_bin8(s, 0); }

std::string f_Chunk(std::string_view s)
{
    std::string out;
    out.reserve(s.size() + 4);
    vx::put_chunk(out, s);
    return out;
}

std::string f_TagTR() { return vx::tag_chunk("TR"); }
std::string f_TagTA() { return vx::tag_chunk("TA"); }
std::string f_TagTC() { return vx::tag_chunk("TC"); }
std::string f_TagTS() { return vx::tag_chunk("TS"); }
std::string f_TagTE() { return vx::tag_chunk("TE"); }
std::string f_TagTM() { return vx::tag_chunk("TM"); }
std::string f_TagIN() { return vx::tag_chunk("IN"); }

namespace {
// The argument type selects the append_value overload, and with it the layout.
template <typename T>
std::string encode(const T& x)
{
    std::string s;
    vx::append_value(s, x);
    return s;
}
} // namespace

std::string f_EncodeZahl(const TZahl& z) { return encode(z); }
std::string f_EncodeAuswahl(const TAuswahl& a) { return encode(a); }
std::string f_EncodeAuswahlCode(const TAuswahlCode& c) { return encode(c); }
std::string f_EncodeString(const TString& s) { return encode(s); }
std::string f_EncodeE2BVar(const TE2BVar& e) { return encode(e); }
std::string f_EncodeNotiz(const TNotiz& n) { return encode(n); }
std::string f_EncodeInt(std::int32_t i) { return encode(i); }

void P_DecodeZahl(TZahl& z, std::string_view descriptor, std::string_view v) { vx::decode_value(z, descriptor, v); }

void P_DecodeAuswahl(TAuswahl& a, std::string_view descriptor, std::string_view v) { vx::decode_value(a, descriptor, v); }

void P_DecodeAuswahlCode(TAuswahlCode& c, std::string_view descriptor, std::string_view v)
{
    if (stored_tag(descriptor) != "TC") return;
    c.Kind = 'C';
    c.State = get_bin4(v, 4);
    c.Code = get_bin4(v, 8);
}

void P_DecodeString(TString& s, std::string_view d, std::string_view v) { vx::decode_text_record(s, 'S', "TS", d, v); }
void P_DecodeE2BVar(TE2BVar& e, std::string_view d, std::string_view v) { vx::decode_text_record(e, 'E', "TE", d, v); }
void P_DecodeNotiz(TNotiz& n, std::string_view d, std::string_view v) { vx::decode_text_record(n, 'M', "TM", d, v); }

void P_DecodeInt(std::int32_t& i, std::string_view descriptor, std::string_view v)
{
    if (stored_tag(descriptor) != "IN") return;
    // With a matching tag, an empty v sets i to 0 instead of keeping its old value.
    i = get_bin4(v, 4);
}

void P_NoOpCallback() {}

// Distinct functions: the language guarantees them distinct addresses, and
// the diagram tells the two markers apart by identity only.
double f_ZeroCallback1(double /*x*/) { return 0.0; }
double f_ZeroCallback2(double /*x*/) { return 0.0; }
