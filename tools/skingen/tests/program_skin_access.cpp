/*
 * Runs the program's own skin code in place of the geometry test's readers, so the same checks see
 * what the program sees. `ProgramSkinAccess` packs two lambdas into a `SkinAccess`: one sets the
 * program folder and the VGA flag around `GetSkinImagePath` and then restores them, the other
 * loads a PNG through `CSTScreenBuffer`. `ProgramDecodePng` decodes bytes held in memory, and
 * `ProgramBorderColours` reads the border colour file through the program's globals. All three
 * turn the program's pixels into a `Canvas` through `ToCanvas`.
 */
#include "tools/skingen/tests/program_skin_access.h"

#include <algorithm>

#include "common/app_environment.h"
#include "common/screen_buffer.h"
#include "platform/files/paths.h"
#include "platform/res/memory_stream.h"

namespace skingen::test {

namespace {
// Copies every pixel into a `Canvas` of the same size, turning the buffer's blue, green, red byte
// order into `Rgb`.
Canvas ToCanvas(const CSTScreenBuffer& buffer) {
    Canvas image(buffer.GetWidth(), buffer.GetHeight(), Rgb{});
    for (int y = 0; y < buffer.GetHeight(); ++y)
        for (int x = 0; x < buffer.GetWidth(); ++x) {
            const BYTE* p = buffer.PixelAt(x, y);  // blue, green, red
            image.Set(x, y, Rgb{p[2], p[1], p[0]});
        }
    return image;
}
}  // namespace

std::optional<Canvas> ProgramDecodePng(const std::vector<uint8_t>& bytes) {
    CxMemFile stream(bytes.data(), bytes.size());
    CSTScreenBuffer buffer;
    // A successful load with no bitmap behind it is also reported as nullopt.
    if (!buffer.LoadPngStream(&stream) || !buffer.GetBitmap()) return std::nullopt;
    return ToCanvas(buffer);
}

SkinAccess ProgramSkinAccess(const std::string& folder) {
    SkinAccess access;
    access.image_path = [folder](const std::string& skin, const std::string& key, bool vga) -> std::string {
        SetProgramFolder(CString(folder.c_str()));
        // `g_VgaScreen` is global, so it is saved and put back after the lookup; later calls and
        // other tests then see it as it was.
        const BOOL saved_vga = g_VgaScreen;
        g_VgaScreen = vga ? TRUE : FALSE;
        CString path;
        GetSkinImagePath(&path, CString(key.c_str()), CString(skin.c_str()));
        g_VgaScreen = saved_vga;
        SetProgramFolder(nullptr);
        if (path.IsEmpty()) return "";
        // The program's path is converted to forward slashes and resolved without regard to case,
        // so a name that differs only in case from the file on disk is still found.
        return ResolvePathNoCase(ToSlashPath(path));
    };
    access.load_png = [](const std::string& path) -> std::optional<Canvas> {
        CSTScreenBuffer buffer;
        if (!buffer.LoadPng(CString(path.c_str())) || !buffer.GetBitmap()) return std::nullopt;
        return ToCanvas(buffer);
    };
    return access;
}

std::optional<std::array<Rgb, 7>> ProgramBorderColours(const std::string& path) {
    COLORREF saved[BORDER_COLOR_COUNT];
    // `ReadBorderColors` writes into `g_BorderColors`, so the array is saved first and copied back
    // below, whether or not the read succeeded.
    std::copy(g_BorderColors, g_BorderColors + BORDER_COLOR_COUNT, saved);
    std::optional<std::array<Rgb, 7>> result;
    if (ReadBorderColors(CString(path.c_str()))) {
        result.emplace();
        for (int i = 0; i < 7; ++i) {
            // A `COLORREF` holds red in its low byte, green in the next and blue in the third, so
            // 0x00563412 becomes Rgb{0x12, 0x34, 0x56}.
            COLORREF c = g_BorderColors[i];
            (*result)[i] = Rgb{static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
                               static_cast<uint8_t>((c >> 16) & 0xFF)};
        }
    }
    std::copy(saved, saved + BORDER_COLOR_COUNT, g_BorderColors);
    return result;
}

}  // namespace skingen::test
