// skingen: renders the default skin, its resources and its click sound.
//   skingen generate ROOT [SHEET.png]  write every file under the repository ROOT
//   skingen check ROOT                 exit 1 when a committed file differs from what is made
//   skingen sheet SHEET.png            write the contact sheet of all scale-1 images
#include <cstdio>
#include <exception>
#include <string>

#include "tools/skingen/generator.h"

using namespace skingen;

namespace {
int Usage() {
    std::fprintf(stderr, "usage: skingen generate ROOT [SHEET.png] | check ROOT | sheet SHEET.png\n");
    return 2;
}

bool WriteSheet(const std::vector<OutputFile>& files, TextRenderer& text, const std::string& path) {
    if (!WriteFileBytes(path, EncodePng(ContactSheet(files, text)))) {
        std::fprintf(stderr, "skingen: cannot write %s\n", path.c_str());
        return false;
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
