/*
 * Produces the skin's text files and its click sound. DefaultSkinFile writes a key=file line for
 * each catalogue image that has a key, then a line naming the colour file. BorderColourFile writes
 * key=r,g,b lines from the palette, and KeyClickWav synthesises a short click inside a mono 16-bit
 * PCM WAV header.
 */
#include "tools/skingen/skin_files.h"

#include <cmath>
#include <cstdint>

#include "tools/skingen/catalog.h"
#include "tools/skingen/palette.h"

namespace skingen {

namespace {
// With no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path comes back.
std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string Triple(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
}  // namespace

std::string DefaultSkinFile() {
    std::string out;
    for (const ImageEntry& e : Images())
        if (e.key) out += std::string(e.key) + "=" + FileName(e.file) + "\n";
    out += "BoderColores=Colors.txt\n";
    return out;
}

std::string BorderColourFile() {
    struct Line {
        const char* key;
        Rgb colour;
    };
    const Line lines[] = {
        {"BoderColor0", palette::kRing0},         {"BoderColor1", palette::kRing1},
        {"BoderColor2", palette::kDisplayRing0},  {"BoderColor3", palette::kDisplayRing1},
        {"BoderColor4", palette::kDisplayRing2},  {"EditBoxBoderColor", palette::kValueBoxBorder},
        {"ListBoxBoderColor", palette::kListBorder},
    };
    std::string out;
    for (const Line& l : lines) out += std::string(l.key) + "=" + Triple(l.colour) + "\n";
    return out;
}

Bytes KeyClickWav() {
    // A soft tick: a 2.4 kHz tone and a little noise under a fast exponential decay, so the
    // click reads as a key and not as a beep.
    constexpr int kRate = 22050, kSamples = kRate * 30 / 1000;
    // kSamples is 22050 × 30 / 1000 = 661, about 30 ms.
    std::vector<int16_t> samples(kSamples);
    uint32_t noise = 0x1234567u;
    for (int i = 0; i < kSamples; ++i) {
        double t = static_cast<double>(i) / kRate;
        noise = noise * 1664525u + 1013904223u;
        double n = (static_cast<double>(noise >> 8) / static_cast<double>(1u << 24)) * 2.0 - 1.0;
        // A 4 ms exponential decay, faded in linearly over the first 8 samples, so sample 0 is
        // silent.
        double envelope = std::exp(-t / 0.004) * std::min(1.0, i / 8.0);
        // Tone and noise sum to at most 1 and the envelope never exceeds 1, so |v| ≤ 0.6 and the
        // rounded value stays within int16.
        double v = (0.7 * std::sin(2.0 * M_PI * 2400.0 * t) + 0.3 * n) * envelope * 0.6;
        samples[i] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
    Bytes b;
    b.reserve(44 + kSamples * 2);
    auto put32 = [&](uint32_t v) {
        for (int k = 0; k < 4; ++k) b.push_back((v >> (8 * k)) & 0xFF);
    };
    auto put16 = [&](uint16_t v) {
        b.push_back(v & 0xFF);
        b.push_back(v >> 8);
    };
    auto tag = [&](const char* t) {
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(t[k]));
    };
    const uint32_t data_bytes = kSamples * 2;
    tag("RIFF");
    // The RIFF size counts every byte after this field: 36 header bytes plus the data.
    put32(36 + data_bytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kRate);
    // Byte rate and block align follow from mono 16-bit samples, which take 2 bytes per frame.
    put32(kRate * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(data_bytes);
    for (int16_t s : samples) put16(static_cast<uint16_t>(s));
    return b;
}

}  // namespace skingen
