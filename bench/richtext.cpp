// Reading and writing a letterhead-like rich text of about 1 MB: a logo
// picture group, a font and colour table, and paragraphs of address lines
// with umlauts, tabs, bold and centred parts. Goal: under 20 ms each way.
#include "bench/alloc_meter.h"
#include "platform/richtext/rtf.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The size is tested before each pair of paragraphs, so the text runs past the requested bytes by
// less than one pair plus the closing brace; a small request still gets the whole header and logo.
std::string letterhead(std::size_t bytes)
{
    std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}"
                    "{\\colortbl ;\\red0\\green0\\blue128;}\r\n"
                    "\\pard\\qc{\\*\\shppict{\\pict\\pngblip\\picw200\\pich80 ";
    // 16 hex digits a pass, two to a byte: 64,000 characters standing for 32,000 picture bytes.
    for (int i = 0; i < 4000; ++i) s += "89504e470d0a1a0a";
    s += "}}\\par\r\n";
    int n = 0;
    while (s.size() < bytes) {
        s += "\\pard\\li567\\tx2268\\tx4536 {\\b\\cf1 Schornsteinfegermeister} M\\'fcller\\tab Stra\\'dfe " +
             std::to_string(n) + "\\tab 12345 K\\'f6ln\\par\r\n"
             "\\pard\\qc\\fs18 Tel. 0221 / 98765-" + std::to_string(n) +
             " \\u8364? \\~ {\\i Abgasanlagen \\{Pr\\'fcfung\\}}\\line Seite " + std::to_string(n) + "\\par\r\n";
        ++n;
    }
    // Closes the group that the first string opened.
    return s + "}";
}

void BM_ReadLetterhead1MB(benchmark::State& state)
{
    const std::string input = letterhead(1u << 20);
    for (auto _ : state) {
        // A new document each pass, so none starts with the paragraphs of the one before; its
        // construction and destruction are timed too.
        vx::rt::Document d;
        benchmark::DoNotOptimize(vx::rt::read_rtf(input, d));
        benchmark::DoNotOptimize(d.Paragraphs.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
    state.counters["peak_MB"] = static_cast<double>(g_peak.load()) / (1 << 20);
}

void BM_WriteLetterhead1MB(benchmark::State& state)
{
    vx::rt::Document d;
    // Parsed once ahead of the loop, so that only the writing is timed.
    vx::rt::read_rtf(letterhead(1u << 20), d);
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string out = vx::rt::write_rtf(d);
        // Outlives the pass because the rate below counts bytes written, which need not equal the
        // bytes read.
        size = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

} // namespace

BENCHMARK(BM_ReadLetterhead1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLetterhead1MB)->Unit(benchmark::kMillisecond);
