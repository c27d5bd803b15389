// skingen: renders the default skin, its resources and its click sound.
//   skingen generate ROOT [SHEET.png]  write every file under the repository ROOT
//   skingen check ROOT                 exit 1 when a committed file differs from what is made
//   skingen sheet SHEET.png            write the contact sheet of all scale-1 images and the
//                                      category frames composed from them (SHEET_frames*.png)
#include <cstdio>
#include <exception>
#include <string>

#include "tools/skingen/frame_preview.h"
#include "tools/skingen/generator.h"

using namespace skingen;

namespace {
int Usage() {
    std::fprintf(stderr, "usage: skingen generate ROOT [SHEET.png] | check ROOT | sheet SHEET.png\n");
    return 2;
}

bool WriteSheet(const std::vector<OutputFile>& files, TextRenderer& text, const std::string& path) {
    // Beside the sheet: the six category frames composed from the images, at both scales.
    std::string stem = path.substr(0, path.rfind(".png"));
    const std::pair<std::string, Canvas> sheets[] = {
        {path, ContactSheet(files, text)},
                                                     {stem + "_frames.png", FramePreviews(files, 1)},
                                                     {stem + "_frames_VGA.png", FramePreviews(files, 2)},
                                                     {stem + "_frames_zoom.png", FramePreview(files, 0, 1).Enlarged(3)},
                                                     {stem + "_landscape_zoom.png", LandscapePreview(files, 1, 1).Enlarged(3)},
                                                     {stem + "_keyboards_zoom.png", KeyboardsPreview(files, 1).Enlarged(3)}};
    for (const auto& [name, image] : sheets) {
        if (!WriteFileBytes(name, EncodePng(image))) {
            std::fprintf(stderr, "skingen: cannot write %s\n", name.c_str());
            return false;
        }
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string mode = argv[1], target = argv[2];
    try {
        TextRenderer text;
        std::vector<OutputFile> files = RenderAll(text);
        if (mode == "generate") {
            if (!WriteAll(files, target)) return 1;
            if (argc > 3 && !WriteSheet(files, text, argv[3])) return 1;
            std::printf("skingen: wrote %zu files\n", files.size());
            return 0;
        }
        if (mode == "check") {
            int differences = CheckAll(files, target);
            if (differences) {
                std::fprintf(stderr, "skingen: %d of %zu files differ from the generator; run "
                                     "'skingen generate <repository>' and commit the result\n",
                             differences, files.size());
                return 1;
            }
            std::printf("skingen: all %zu files match the generator\n", files.size());
            return 0;
        }
        if (mode == "sheet") return WriteSheet(files, text, target) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skingen: %s\n", e.what());
        return 1;
    }
    return Usage();
}
