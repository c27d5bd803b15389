// The committed default skin against the sizes and key pixels its readers depend on. The table
// below is the skin's contract, written out by hand, not taken from the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/skingen/image_files.h"
#include "tools/skingen/tests/skin_reader.h"
#if TALLIX_PROGRAM_SKIN_ACCESS
#include "tools/skingen/tests/program_skin_access.h"
#endif

namespace skingen::test {
namespace {

// `kFolder` holds "Interfaces/" and "Sounds/"; `kRepo` is the root under which "resources/" is
// read.
const std::string kFolder = std::string(TALLIX_SOURCE_DIR) + "/data";
const std::string kRepo = TALLIX_SOURCE_DIR;
// Magenta is the colour key that the colour-keyed images must show in their bottom-left pixel.
constexpr Rgb kKey{255, 0, 255};

// Picks which pixel check the scale test applies to an image after its size has been checked.
enum class KeyRule {
    PageColour,  // faces: bottom-left is the page background, shared by both face images
    Magenta,     // strips drawn colour-keyed: bottom-left magenta
    ListBox,     // list background at (0,0) and (0,80s), dark enough for white row text
    Plain,       // copied as they are
};

struct SkinCase {
    const char* key;
    int width, height;  // at scale 1
    KeyRule rule;
};

// Sizes are at scale 1, and the VGA files must be exactly twice as large. The notes give the cell
// sums: LargeFonts is 15 × 14 + 8 × 34 = 210 + 272 = 482, and Keyboard is 96 + 26 × 15 = 486.
const SkinCase kSkin[] = {
    {"LargeButtons", 141, 152, KeyRule::PageColour},
    {"LargeButtonsSquare", 141, 104, KeyRule::PageColour},
    {"SmallButtons", 117, 112, KeyRule::PageColour},  // width/3 x height/4 cells of 39 x 28
    {"LargeFonts", 482, 29, KeyRule::Magenta},        // 15 x 14 + 8 x 34
    {"LargeFontsSquare", 545, 22, KeyRule::Magenta},  // 15 x 15 + 8 x 40
    {"SmallFonts", 198, 24, KeyRule::Magenta},        // 6 x 33
    {"SmallFontsArithmetic", 363, 24, KeyRule::Magenta},  // 11 x 33
    {"SmallFontsGeonometry", 363, 24, KeyRule::Magenta},
    {"SmallFontsBaseConversion", 363, 24, KeyRule::Magenta},
    {"SmallFontsStatistics", 363, 24, KeyRule::Magenta},
    {"SmallFontsMatrix", 363, 24, KeyRule::Magenta},
    {"SmallFontsFinance", 363, 24, KeyRule::Magenta},
    {"SmallFontsGeneral", 160, 24, KeyRule::Magenta},        // 5 x 32
    {"NumberKeyboard", 495, 24, KeyRule::Magenta},           // 15 x 33
    {"NumberKeyboardFunctions", 252, 24, KeyRule::Magenta},  // 6 x 32 + 60
    {"Keyboard", 486, 24, KeyRule::Magenta},                 // 96 + 26 x 15
    {"DateTime", 160, 24, KeyRule::Magenta},
    {"GraphOperators", 231, 24, KeyRule::Magenta},
    {"Logo", 240, 48, KeyRule::Plain},
    {"FormulaButtons", 28, 28, KeyRule::Plain},
    {"ListBox", 40, 122, KeyRule::ListBox},
    {"ListBoxButtons", 40, 40, KeyRule::Plain},
    {"ToolsPanel", 219, 207, KeyRule::Plain},
    {"ToolsPanelMask", 35, 35, KeyRule::Magenta},
    {"SkinPreview", 120, 80, KeyRule::Plain},
};

// The last row, first column: for LargeFonts at scale 2 this is (0, 57).
Rgb BottomLeft(const Canvas& c) { return c.At(0, c.Height() - 1); }

// The checks run through the stand-in reader and, where it is built, the program's own code.
std::vector<std::pair<std::string, SkinAccess>> Readers() {
    // Each check runs once for every reader. The program's reader is added only when
    // `TALLIX_PROGRAM_SKIN_ACCESS` is set.
    std::vector<std::pair<std::string, SkinAccess>> readers{{"stand-in reader", StandInSkinAccess(kFolder)}};
#if TALLIX_PROGRAM_SKIN_ACCESS
    readers.emplace_back("program's GetSkinImagePath and CSTScreenBuffer::LoadPng", ProgramSkinAccess(kFolder));
#endif
    return readers;
}

// A trailing CR is removed, so CRLF lines parse the same as LF lines. Lines with no "=" or with
// "=" first are skipped. Keys are neither trimmed nor case-folded here, so the test holds the file
// to the exact spelling in `kSkin`.
std::vector<std::pair<std::string, std::string>> SkinLines() {
    std::ifstream in(kFolder + "/Interfaces/default.inf", std::ios::binary);
    std::vector<std::pair<std::string, std::string>> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        lines.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return lines;
}

// Every value needs exactly one "." and no blanks. Every key in `kSkin` and "BoderColores" must
// occur once. The line count must equal the 25 table keys plus one, so 26; a duplicated or unknown
// key makes it 27 and fails.
TEST(DefaultSkinFile, NamesEveryKeyOnceWithOneFullStopPerValue) {
    auto lines = SkinLines();
    std::map<std::string, int> seen;
    for (const auto& [key, value] : lines) {
        ++seen[key];
        EXPECT_EQ(std::count(value.begin(), value.end(), '.'), 1) << key << "=" << value;
        EXPECT_EQ(value.find_first_of(" \t"), std::string::npos) << key << " has blanks in its value";
    }
    for (const SkinCase& c : kSkin) EXPECT_EQ(seen[c.key], 1) << c.key;
    EXPECT_EQ(seen["BoderColores"], 1);
    EXPECT_EQ(lines.size(), std::size(kSkin) + 1) << "a key outside the skin's contract";
}

// For each reader at scales 1 and 2, each key is resolved (VGA names at 2), loaded and sized
// against the table times `s`. Its key pixels are then checked by rule. An ASSERT failure ends the
// whole test, not just the current image.
TEST(DefaultSkin, EveryImageHasItsSizeAndKeyPixelsAtBothScales) {
    for (const auto& [reader, access] : Readers()) {
        for (int s : {1, 2}) {
            // Reset for each reader and scale: the first PageColour image fixes the page colour,
            // and each later face image must match it.
            std::optional<Rgb> page;
            for (const SkinCase& c : kSkin) {
                SCOPED_TRACE(reader + ": " + c.key + (s == 2 ? " (VGA)" : ""));
                std::string path = access.image_path("default.inf", c.key, s == 2);
                ASSERT_FALSE(path.empty());
                auto image = access.load_png(path);
                ASSERT_TRUE(image.has_value()) << path;
                ASSERT_EQ(image->Width(), c.width * s);
                ASSERT_EQ(image->Height(), c.height * s);
                const Rgb corner = BottomLeft(*image);
                switch (c.rule) {
                    case KeyRule::PageColour:
                        EXPECT_NE(corner, kKey);
                        if (!page) page = corner;
                        EXPECT_EQ(corner, *page) << "face images must share the page colour";
                        break;
                    case KeyRule::Magenta:
                        EXPECT_EQ(corner, kKey);
                        break;
                    case KeyRule::ListBox: {
                        // The list colour must be the same at the top and at row 80 × s, and
                        // darker than a channel sum of 384, so that white row text stays readable.
                        Rgb top = image->At(0, 0), track = image->At(0, 80 * s);
                        EXPECT_EQ(top, track);
                        EXPECT_LT(top.r + top.g + top.b, 3 * 128) << "row text is white";
                        break;
                    }
                    case KeyRule::Plain:
                        break;
                }
            }
        }
    }
}

// This test uses only `StandInSkinAccess` paths and the generator's `DecodePng`. Each file must be
// 8-bit truecolour (PNG colour type 2) and may hold only the IHDR, IDAT and IEND chunks.
TEST(DefaultSkin, PngFilesAreEightBitRgbWithoutAncillaryChunks) {
    SkinAccess access = StandInSkinAccess(kFolder);
    for (int s : {1, 2})
        for (const SkinCase& c : kSkin) {
            std::string path = access.image_path("default.inf", c.key, s == 2);
            auto bytes = ReadFileBytes(path);
            ASSERT_TRUE(bytes.has_value()) << path;
            auto png = DecodePng(*bytes);
            ASSERT_TRUE(png.has_value()) << path;
            EXPECT_EQ(png->bit_depth, 8) << path;
            EXPECT_EQ(png->colour_type, 2) << path << ": truecolour without alpha";
            for (const std::string& chunk : png->chunks)
                EXPECT_TRUE(chunk == "IHDR" || chunk == "IDAT" || chunk == "IEND") << path << " has " << chunk;
        }
}

TEST(DefaultSkin, ToolsPanelColourIsPlainPanel) {
    for (const auto& [reader, access] : Readers())
        for (int s : {1, 2}) {
            SCOPED_TRACE(reader);
            auto image = access.load_png(access.image_path("default.inf", "ToolsPanel", s == 2));
            ASSERT_TRUE(image.has_value());
            // Translucency recolours the pixels equal to (8s, 8s): they must be the open panel,
            // so the area around that pixel is one colour.
            Rgb panel = image->At(8 * s, 8 * s);
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) EXPECT_EQ(image->At(8 * s + dx, 8 * s + dy), panel);
        }
}

// The colour file is found through the "BoderColores" key like an image. Each of the seven keys
// must hold "r,g,b" with components in 0..255. With the program's access built in,
// `ProgramBorderColours` must return the same seven colours in the same order.
TEST(BorderColourFile, HasSevenColoursAndAVgaTwin) {
    const char* keys[] = {"BoderColor0", "BoderColor1", "BoderColor2", "BoderColor3",
                          "BoderColor4", "EditBoxBoderColor", "ListBoxBoderColor"};
    for (const auto& [reader, access] : Readers())
        for (int s : {1, 2}) {
            SCOPED_TRACE(reader);
            std::string path = access.image_path("default.inf", "BoderColores", s == 2);
            std::ifstream in(path);
            ASSERT_TRUE(in.good()) << path;
            std::map<std::string, std::string> values;
            std::string line;
            while (std::getline(in, line)) values[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
            std::array<Rgb, 7> expected{};
            for (int i = 0; i < 7; ++i) {
                int r = -1, g = -1, b = -1;
                char tail = 0;
                // The trailing `%c` makes extra characters fail: "12,34,56x" converts four items,
                // not three. A missing key reads as an empty string, and `sscanf` then returns
                // EOF.
                ASSERT_EQ(std::sscanf(values[keys[i]].c_str(), "%d,%d,%d%c", &r, &g, &b, &tail), 3) << keys[i];
                ASSERT_TRUE(r >= 0 && r < 256 && g >= 0 && g < 256 && b >= 0 && b < 256) << keys[i];
                expected[i] = Rgb{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
            }
#if TALLIX_PROGRAM_SKIN_ACCESS
            auto read = ProgramBorderColours(path);
            ASSERT_TRUE(read.has_value());
            for (int i = 0; i < 7; ++i) EXPECT_EQ((*read)[i], expected[i]) << keys[i];
#endif
        }
}

// `magenta_key` marks the resources whose bottom-left pixel must be the colour key.
struct ResourceCase {
    const char* file;
    int width, height;
    bool magenta_key;
};

// PNG resources go through `DecodePng` and must be colour type 2; BMP resources go through
// `DecodeBmp`. The sizes come from the table, with the scaled twins at twice the size.
TEST(Resources, BitmapsAndPngResourcesHaveTheirSizes) {
    const ResourceCase kResources[] = {
        {"pngbitmap_190_close.png", 40, 20, true},
        {"pngbitmap_191_close.png", 80, 40, true},
        {"bitmap_144_formula_view.bmp", 14, 14, false},
        {"bitmap_145_formula_view_pressed.bmp", 14, 14, false},
        {"bitmap_203_formula_view_focused.bmp", 14, 14, false},
        {"bitmap_167_formula_view.bmp", 28, 28, false},
        {"bitmap_168_formula_view_pressed.bmp", 28, 28, false},
        {"bitmap_204_formula_view_focused.bmp", 28, 28, false},
        {"bitmap_162_days.bmp", 36, 18, true},
        {"bitmap_166_days.bmp", 72, 36, true},
        {"icon_128_app.png", 32, 32, false},
    };
    for (const ResourceCase& r : kResources) {
        SCOPED_TRACE(r.file);
        auto bytes = ReadFileBytes(kRepo + "/resources/" + r.file);
        ASSERT_TRUE(bytes.has_value());
        std::optional<Canvas> image;
        if (std::string(r.file).ends_with(".png")) {
            auto png = DecodePng(*bytes);
            ASSERT_TRUE(png.has_value());
            EXPECT_EQ(png->colour_type, 2);
            image = png->image;
        } else {
            image = DecodeBmp(*bytes);
        }
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->Width(), r.width);
        EXPECT_EQ(image->Height(), r.height);
        if (r.magenta_key) {
            EXPECT_EQ(BottomLeft(*image), kKey);
        }
#if TALLIX_PROGRAM_SKIN_ACCESS
        // The PNG resources are decoded by the program from memory, as embedded.
        if (std::string(r.file).starts_with("pngbitmap_")) {
            auto decoded = ProgramDecodePng(*bytes);
            ASSERT_TRUE(decoded.has_value());
            EXPECT_EQ(decoded->Width(), r.width);
            EXPECT_EQ(decoded->Height(), r.height);
            EXPECT_EQ(BottomLeft(*decoded), kKey);
        }
#endif
    }
}

// The offsets assume the canonical 44-byte header, with a 16-byte "fmt " chunk followed directly
// by "data". The bytes are checked for PCM, one channel and 16 bits per sample, and the duration
// must be 20 to 40 ms.
TEST(ClickSound, IsAShortMonoPcmWave) {
    auto bytes = ReadFileBytes(kFolder + "/Sounds/Sound 01.wav");
    ASSERT_TRUE(bytes.has_value());
    ASSERT_GE(bytes->size(), 44u);
    // Builds an unsigned little-endian value from `n` bytes at `at`, taking the highest byte
    // first: bytes 0x40, 0x1F give 0x1F40, which is 8000.
    auto le = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int k = n - 1; k >= 0; --k) v = (v << 8) | (*bytes)[at + k];
        return v;
    };
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes->begin() + 8, bytes->begin() + 12), "WAVE");
    EXPECT_EQ(le(20, 2), 1u);   // PCM
    EXPECT_EQ(le(22, 2), 1u);   // mono
    EXPECT_EQ(le(34, 2), 16u);  // bits
    // The data size at offset 40, divided by the rate at offset 24 times 2 bytes per sample, gives
    // the duration: 480 bytes at 8000 Hz give 1000 × 480 / 16000 = 30 ms.
    double ms = 1000.0 * le(40, 4) / (le(24, 4) * 2.0);
    EXPECT_GE(ms, 20.0);
    EXPECT_LE(ms, 40.0);
}

}  // namespace
}  // namespace skingen::test
