#pragma once
// LZHUF packing of project records.
//
// Packed form of a text (as stored in project files):
//
//   offset  length  content
//   0       7       the marker "//LZP//" (case-sensitive)
//   7       4       unpacked length, signed 32-bit, least significant byte first
//   11      ...     the LZHUF bit stream (lzhuf_coder.h), last byte zero-padded
//
// Without the marker, P_LzhString works on the form from offset 7 on.
//
// Unpacking trusts nothing: a stored length above kLzhMaxLength, a length
// field with fewer than four bytes and a code stream that ends before the
// stored length is reached all give the empty text (which the record reader
// rejects); a negative stored length gives the empty text as well.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Byte callbacks of the coder: (buffer, requested count, delivered count).
// The coder requests and writes one byte at a time; a read that delivers 0
// bytes marks the end of the input.
using TLzhReadProc = std::function<void(unsigned char* Buffer, std::uint16_t Count, std::uint16_t& Delivered)>;
using TLzhWriteProc =
    std::function<void(const unsigned char* Buffer, std::uint16_t Count, std::uint16_t& Written)>;

// Packs every byte that Read delivers; Count receives the number of input
// bytes. Writes no length bytes.
void P_LzhEncode(std::int32_t& Count, const TLzhReadProc& Read, const TLzhWriteProc& Write);

// Unpacks until at least Length bytes are written. Returns false when the code
// stream ended before (a truncated stream), true otherwise, also for Length <= 0.
bool P_LzhDecode(std::int32_t Length, const TLzhReadProc& Read, const TLzhWriteProc& Write);

// Pack: Bin4(input length) followed by the code. Unpack: the first four bytes
// are the length, the code follows; damaged input gives the empty text.
std::string P_LzhString(bool Pack, const std::string& Text);

// "//LZP//" followed by P_LzhString(true, Text).
std::string f_LzpPack(const std::string& Text);

namespace vx {

namespace lzh {
class TextBuffer; // lzhuf_coder.h
}

inline constexpr std::string_view kLzpMarker = "//LZP//";

// Far above any project (a large one packs about 2.5 MB of record text);
// keeps a damaged length field from driving the allocation.
inline constexpr std::int64_t kLzhMaxLength = 64LL * 1024 * 1024;

// Unpacks the form Bin4(length) + code. Returns false, with `out` empty, for
// a short length field, a length above kLzhMaxLength or a truncated stream;
// a negative length gives true and the empty text.
bool lzh_unpack(std::string_view packed, std::string& out);
// The same into storage that is not cleared first (the program's loading).
bool lzh_unpack(std::string_view packed, lzh::TextBuffer& out);

} // namespace vx
