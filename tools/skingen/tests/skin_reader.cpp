/*
 * Reads skin files and PNGs with plain file access for the geometry test. The path lambda scans
 * the skin file line by line, compares each trimmed key case-insensitively and returns the trimmed
 * value as a path under "Interfaces/". For VGA, `WithVga` inserts "_VGA" into the value first. The
 * PNG lambda reads the bytes and decodes them with the generator's `DecodePng`.
 */
#include "tools/skingen/tests/skin_reader.h"

#include <cctype>
#include <cstdio>
#include <memory>

#include "tools/skingen/image_files.h"

namespace skingen::test {

namespace {

// An all-whitespace string gives "", since `find_first_not_of` returns npos.
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n";
    size_t a = s.find_first_not_of(ws);
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

bool SameKey(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// "_VGA" goes before the last ".", so "a.b.png" becomes "a.b_VGA.png". With no "." or only a
// leading one, it is appended: ".png" becomes ".png_VGA".
std::string WithVga(const std::string& value) {
    size_t dot = value.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return value + "_VGA";
    return value.substr(0, dot) + "_VGA" + value.substr(dot);
}

}  // namespace

SkinAccess StandInSkinAccess(const std::string& folder) {
    SkinAccess access;
    access.image_path = [folder](const std::string& skin, const std::string& key, bool vga) -> std::string {
        // The `unique_ptr` closes the file with `fclose` on every return path.
        std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen((folder + "/Interfaces/" + skin).c_str(), "rb"), std::fclose);
        if (!f) return "";
        char line[256];
        // `fgets` reads at most 255 characters, so a longer line is split and its rest is scanned
        // as a line of its own.
        while (std::fgets(line, sizeof line, f.get())) {
            std::string text(line);
            size_t eq = text.find('=');
            if (eq == std::string::npos || eq == 0) continue;
            // The first matching line returns at once, so a later duplicate key is never read.
            if (!SameKey(Trim(text.substr(0, eq)), key)) continue;
            std::string value = Trim(text.substr(eq + 1));
            return folder + "/Interfaces/" + (vga ? WithVga(value) : value);
        }
        return "";
    };
    access.load_png = [](const std::string& path) -> std::optional<Canvas> {
        auto bytes = ReadFileBytes(path);
        if (!bytes) return std::nullopt;
        auto png = DecodePng(*bytes);
        if (!png) return std::nullopt;
        return png->image;
    };
    return access;
}

}  // namespace skingen::test
