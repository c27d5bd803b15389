/*
 * Produces every shipped skin file in memory from the image catalogue, then writes them, checks
 * them against a committed tree, or tiles them into a contact sheet. RenderAll calls each entry's
 * paint function at one or two scales and encodes the result, then adds the fixed text files and
 * the click sound. WriteAll and CheckAll consume the same list, and CheckAll relies on the pixels
 * kept beside the encoded bytes.
 */
#include "tools/skingen/generator.h"

#include <algorithm>
#include <cstdio>

#include "tools/skingen/catalog.h"
#include "tools/skingen/skin_files.h"

namespace skingen {

namespace {

// The encoder is chosen per entry; a PNG encoder failure leaves `bytes` empty, and WriteAll
// reports that as a write failure.
OutputFile ImageFile(const ImageEntry& e, const std::string& path, int scale, TextRenderer& text) {
    Context ctx{text, scale};
    OutputFile f;
    f.path = path;
    f.image = e.paint(ctx);
    f.has_image = true;
    f.scale = scale;
    f.bytes = e.format == Format::Png ? EncodePng(f.image) : EncodeBmp(f.image);
    return f;
}

// Text files carry no image, so CheckAll compares them byte for byte and ContactSheet skips them.
OutputFile TextFile(const std::string& path, const std::string& text) {
    OutputFile f;
    f.path = path;
    f.bytes.assign(text.begin(), text.end());
    return f;
}

std::string Describe(const Canvas& c) { return std::to_string(c.Width()) + "x" + std::to_string(c.Height()); }

}  // namespace

std::vector<OutputFile> RenderAll(TextRenderer& text) {
    std::vector<OutputFile> files;
    for (const ImageEntry& e : Images()) {
        // A nonzero only_scale yields one file at that scale under the entry's own name; otherwise
        // scale 1 keeps the name and scale 2 goes under its VgaName.
        if (e.only_scale) {
            files.push_back(ImageFile(e, e.file, e.only_scale, text));
        } else {
            files.push_back(ImageFile(e, e.file, 1, text));
            files.push_back(ImageFile(e, VgaName(e.file), 2, text));
        }
    }
    files.push_back(TextFile("data/Interfaces/default.inf", DefaultSkinFile()));
    files.push_back(TextFile("data/Interfaces/Colors.txt", BorderColourFile()));
    files.push_back(TextFile(VgaName("data/Interfaces/Colors.txt"), BorderColourFile()));
    OutputFile click;
    click.path = "data/Sounds/Sound 01.wav";
    click.bytes = KeyClickWav();
    files.push_back(click);
    return files;
}

bool WriteAll(const std::vector<OutputFile>& files, const std::string& root) {
    for (const OutputFile& f : files) {
        // Stops at the first failure, so the files after it are not written.
        if (f.bytes.empty() || !WriteFileBytes(root + "/" + f.path, f.bytes)) {
            std::fprintf(stderr, "skingen: cannot write %s\n", f.path.c_str());
            return false;
        }
    }
    return true;
}

int CheckAll(const std::vector<OutputFile>& files, const std::string& root) {
    int differences = 0;
    for (const OutputFile& f : files) {
        auto committed = ReadFileBytes(root + "/" + f.path);
        if (!committed) {
            std::fprintf(stderr, "missing: %s\n", f.path.c_str());
            ++differences;
            continue;
        }
        // Non-image files and BMPs are compared by bytes; PNGs are decoded, so differing
        // compression of equal pixels still passes.
        if (!f.has_image || f.path.ends_with(".bmp")) {
            if (*committed != f.bytes) {
                std::fprintf(stderr, "differs: %s\n", f.path.c_str());
                ++differences;
            }
            continue;
        }
        auto decoded = DecodePng(*committed);
        if (!decoded) {
            std::fprintf(stderr, "not a readable PNG: %s\n", f.path.c_str());
            ++differences;
            continue;
        }
        // Sizes are checked before pixels because std::mismatch below walks the second range as
        // far as the first.
        if (decoded->image.Width() != f.image.Width() || decoded->image.Height() != f.image.Height()) {
            std::fprintf(stderr, "size differs: %s is %s, the generator makes %s\n", f.path.c_str(),
                         Describe(decoded->image).c_str(), Describe(f.image).c_str());
            ++differences;
            continue;
        }
        if (decoded->image.Pixels() != f.image.Pixels()) {
            const auto& a = decoded->image.Pixels();
            const auto& b = f.image.Pixels();
            // The flat index of the first differing pixel becomes x = i mod width and y = i /
            // width; with width 47, index 100 is reported as 6,2.
            size_t i = std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin();
            long count = 0;
            for (size_t k = 0; k < a.size(); ++k) count += !(a[k] == b[k]);
            std::fprintf(stderr, "pixels differ: %s (%ld pixels, first at %zu,%zu)\n", f.path.c_str(), count,
                         i % f.image.Width(), i / f.image.Width());
            ++differences;
        }
    }
    return differences;
}

Canvas ContactSheet(const std::vector<OutputFile>& files, TextRenderer& text) {
    const int kWidth = 620, kMargin = 8, kLabel = 13;
    const Rgb kSheet{128, 128, 128};
    struct Placed {
        const OutputFile* file;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = kMargin, y = kMargin, row_h = 0;
    for (const OutputFile& f : files) {
        if (!f.has_image || f.scale != 1) continue;
        // Each slot is at least 90 wide and 13 taller than its image, to leave room for the name
        // label.
        int w = std::max(f.image.Width(), 90), h = f.image.Height() + kLabel;
        // Wraps when the slot would cross the right margin, unless it is the first in its row, so
        // an image wider than the sheet still gets a row of its own.
        if (x + w > kWidth - kMargin && x > kMargin) {
            x = kMargin;
            y += row_h + kMargin;
            row_h = 0;
        }
        placed.push_back({&f, x, y});
        x += w + kMargin;
        row_h = std::max(row_h, h);
    }
    // The height is known only after layout, so positions are collected first and drawn in a
    // second pass.
    Canvas sheet(kWidth, y + row_h + kMargin, kSheet);
    for (const Placed& p : placed) {
        sheet.Paste(p.file->image, p.x, p.y);
        std::string name = p.file->path.substr(p.file->path.find_last_of('/') + 1);
        name = name.substr(0, name.find_last_of('.'));
        int size = text.FitSize(name, 10, 7, std::max(p.file->image.Width(), 90), Weight::Regular);
        text.DrawCentred(sheet, {p.x, p.y + p.file->image.Height() + 1, text.Measure(name, size, Weight::Regular), kLabel - 2},
                         name, size, Weight::Regular, Rgb{255, 255, 255});
    }
    return sheet;
}

}  // namespace skingen
