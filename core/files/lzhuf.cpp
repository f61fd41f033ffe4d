/*
 * Joins the LZHUF coder to callbacks and to strings through small source and sink adapters, and
 * handles the four-byte length in front of the code. Packing runs from f_LzpPack through
 * P_LzhString to the encoder; unpacking strings ends in lzh_unpack, which expects the marker to be
 * gone already.
 */
#include "core/files/lzhuf.h"

#include "core/files/lzhuf_coder.h"

#include <algorithm>

namespace {

// Adapters from the callback interface to the coder's byte source and sink.
struct CallbackSource {
    const TLzhReadProc& read;
    int get()
    {
        unsigned char b = 0;
        std::uint16_t got = 0;
        read(&b, 1, got);
        return got == 0 ? -1 : b;
    }
};

struct CallbackSink {
    const TLzhWriteProc& write;
    void put(unsigned char b)
    {
        std::uint16_t done = 0;
        write(&b, 1, done);
    }
};

struct StringSource {
    std::string_view text;
    std::size_t pos = 0;
    int get() { return pos < text.size() ? static_cast<unsigned char>(text[pos++]) : -1; }
    std::string_view take()
    {
        const std::string_view rest = text.substr(pos);
        // Moving to the end makes the next call return an empty view, which the encoder takes as
        // end of input.
        pos = text.size();
        return rest;
    }
};

struct StringSink {
    std::string& out;
    void put(unsigned char b) { out.push_back(static_cast<char>(b)); }
};

void put_bin4(std::string& out, std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    // Lowest byte first: 300 is stored as 44, 1, 0, 0.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

std::int32_t get_bin4(std::string_view s)
{
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(s[static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(u);
}

} // namespace

void P_LzhEncode(std::int32_t& Count, const TLzhReadProc& Read, const TLzhWriteProc& Write)
{
    CallbackSource source{Read};
    CallbackSink sink{Write};
    vx::lzh::Encoder<CallbackSource, CallbackSink> encoder(source, sink);
    Count = encoder.run();
}

bool P_LzhDecode(std::int32_t Length, const TLzhReadProc& Read, const TLzhWriteProc& Write)
{
    CallbackSource source{Read};
    CallbackSink sink{Write};
    // A last match may carry the output up to 59 bytes past Length, and Write receives these too.
    return vx::lzh::decode(Length, source, sink);
}

namespace vx {

bool lzh_unpack(std::string_view packed, lzh::TextBuffer& out)
{
    out.clear();
    if (packed.size() < 4) return false;
    const std::int32_t length = get_bin4(packed);
    if (length <= 0) return true;
    if (length > kLzhMaxLength) return false;
    const std::string_view code = packed.substr(4);
    if (!lzh::decode_text(code, length, out, lzh::first_reserve(code.size(), length))) {
        // Drops the part already unpacked, so that a truncated stream never yields half a text.
        out = lzh::TextBuffer{};
        return false;
    }
    return true;
}

bool lzh_unpack(std::string_view packed, std::string& out)
{
    lzh::TextBuffer text;
    const bool ok = lzh_unpack(packed, text);
    out.assign(text.view());
    return ok;
}

} // namespace vx

std::string P_LzhString(bool Pack, const std::string& Text)
{
    std::string out;
    if (Pack) {
        out.reserve(4 + std::max<std::size_t>(Text.size() / 2, 4096));
        // Holds the place of the length, which is known only after the run; the sink appends
        // behind it.
        out.resize(4);
        StringSource source{Text};
        StringSink sink{out};
        vx::lzh::Encoder<StringSource, StringSink> encoder(source, sink);
        const std::int32_t count = encoder.run();
        std::string head;
        put_bin4(head, count);
        out.replace(0, 4, head);
        out.shrink_to_fit();
        return out;
    }
    // The result is not passed on: to the caller, damaged input looks like a packed empty text.
    vx::lzh_unpack(Text, out);
    return out;
}

std::string f_LzpPack(const std::string& Text)
{
    return std::string(vx::kLzpMarker) + P_LzhString(true, Text);
}
