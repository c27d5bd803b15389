// screenshot_check: reads a PNG written by the screenshot tool of its test window (240x320 with the
// status strip) and confirms that text was drawn: the title band holds light glyph pixels on its
// blue, and the first text line dark glyph pixels on white. Exit status 0 when both are there.
#include <png.h>

#include <cstdio>
#include <vector>

namespace {

struct Image {
  png_uint_32 width = 0, height = 0;
  std::vector<png_byte> rgb;
  const png_byte* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + static_cast<size_t>(x)) * 3]; }
};

bool Load(const char* path, Image* image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path)) return false;
  png.format = PNG_FORMAT_RGB;
  image->width = png.width;
  image->height = png.height;
  image->rgb.resize(PNG_IMAGE_SIZE(png));
  return png_image_finish_read(&png, nullptr, image->rgb.data(), 0, nullptr) != 0;
}

// Pixels in the rows [top, bottom) whose three channels are all at least (light) or all below
// (dark) the limit.
int Count(const Image& image, int top, int bottom, bool light, int limit) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < static_cast<int>(image.width); ++x) {
      const png_byte* p = image.At(x, y);
      const bool all = light ? (p[0] >= limit && p[1] >= limit && p[2] >= limit) : (p[0] < limit && p[1] < limit && p[2] < limit);
      if (all) ++n;
    }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: screenshot_check FILE.png\n");
    return 2;
  }
  Image image;
  if (!Load(argv[1], &image) || image.width != 240 || image.height != 320) {
    std::fprintf(stderr, "screenshot_check: %s is not a 240x320 PNG\n", argv[1]);
    return 1;
  }
  const int titleGlyphs = Count(image, 26, 66, true, 200);   // band: y 26..66
  const int lineGlyphs = Count(image, 78, 106, false, 100);  // first line: y 26+52 .. 26+80
  std::printf("title glyph pixels %d, text line glyph pixels %d\n", titleGlyphs, lineGlyphs);
  return titleGlyphs > 20 && lineGlyphs > 20 ? 0 : 1;
}
