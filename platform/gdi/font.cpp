// Font matching (fontconfig) and glyph rendering (FreeType).
#include "platform/gdi/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/core/comma_glyph.h"
#include "platform/core/utf.h"

namespace gdi {
namespace {

// The metric-compatible Tahoma comes with the Wine fonts, outside fontconfig's folders.
const char* const kExtraFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};
const char kFallbackFamily[] = "DejaVu Sans";
const char kDefaultFamily[] = "Tahoma";  // what the phone draws with when no face is named
constexpr int kDefaultPixelHeight = 12;
// A bold face's stem ('l') is about this share of its em; a face asked for bold whose own stem
// is below kBoldStemAtLeast has regular outlines (some bold files carry the regular shapes with
// bold spacing) and is emboldened up to kBoldStem.
constexpr double kBoldStem = 0.16;
constexpr double kBoldStemAtLeast = 0.13;
constexpr LONG kMaxPixelHeight = 2048;  // far beyond any screen; keeps the arithmetic small

// The comma glyph of numbers is drawn as the comma it stands for. Only its drawing changes; texts
// keep the character.
wchar_t DrawnCharacter(wchar_t ch) { return ch == GLYPH_COMMA ? L',' : ch; }

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

// The matcher's configuration. It is torn down at exit (fontconfig keeps caches that would
// otherwise show up as leaks); a font asked for after that simply finds no match.
FcConfig* g_config = nullptr;
bool g_configFinished = false;

FcConfig* Config() {
  if (g_config == nullptr && !g_configFinished) {
    g_config = FcInitLoadConfigAndFonts();
    if (g_config == nullptr) return nullptr;
    for (const char* file : kExtraFontFiles) {
      FcConfigAppFontAddFile(g_config, reinterpret_cast<const FcChar8*>(file));
    }
    std::atexit([] {
      FcConfigDestroy(g_config);
      g_config = nullptr;
      g_configFinished = true;
      FcFini();
    });
  }
  return g_config;
}

struct Match {
  std::string file;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;  // of the matched face
  int slant = FC_SLANT_ROMAN;
};

// Asks fontconfig for `family` (then DejaVu Sans) at the weight and slant asked for.
bool MatchFamily(const std::string& family, LONG weight, bool italic, Match& out) {
  FcConfig* config = Config();
  if (config == nullptr) return false;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFallbackFamily));
  FcPatternAddInteger(pattern, FC_WEIGHT,
                      FcWeightFromOpenType(weight <= 0 ? 400 : std::min<LONG>(weight, 1000)));
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return false;
  FcChar8* file = nullptr;
  bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr;
  if (ok) {
    out.file = reinterpret_cast<const char*>(file);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &out.index) != FcResultMatch) out.index = 0;
    if (FcPatternGetInteger(match, FC_WEIGHT, 0, &out.weight) != FcResultMatch)
      out.weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetInteger(match, FC_SLANT, 0, &out.slant) != FcResultMatch)
      out.slant = FC_SLANT_ROMAN;
  }
  FcPatternDestroy(match);
  return ok;
}

LONG RoundDiv(long long num, long long den) {
  // Rounds half away from zero; den > 0.
  return static_cast<LONG>(num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den));
}

// How one face is drawn: everything that changes glyph shapes or sizes.
struct FaceKey {
  std::string file;
  int index;
  LONG height;  // the LOGFONT height
  bool mono;
  bool boldWanted;
  bool boldSpacing;  // the face's advances are those of a bold face
  bool slanted;
  bool operator<(const FaceKey& o) const {
    return std::tie(file, index, height, mono, boldWanted, boldSpacing, slanted) <
           std::tie(o.file, o.index, o.height, o.mono, o.boldWanted, o.boldSpacing, o.slanted);
  }
};

// The stem of the face's 'l' as a share of its em, from the outline itself; negative when the
// face has no outline for it.
double StemShare(FT_Face face) {
  const FT_UInt index = FT_Get_Char_Index(face, 'l');
  if (index == 0 || face->units_per_EM == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return -1;
  FT_BBox box;
  FT_Outline_Get_CBox(&face->glyph->outline, &box);
  return static_cast<double>(box.xMax - box.xMin) / face->units_per_EM;
}

class FreeTypeFace : public FontFace {
 public:
  // Opens the file; Valid() tells whether it worked.
  FreeTypeFace(const FaceKey& key, const LOGFONT& logfont) : key_(key) {
    FT_Library lib = Library();
    if (lib == nullptr || FT_New_Face(lib, key.file.c_str(), key.index, &face_) != 0) {
      face_ = nullptr;
      return;
    }
    FT_Select_Charmap(face_, FT_ENCODING_UNICODE);
    const double stem = key.boldWanted ? StemShare(face_) : -1;
    SetSize(logfont);
    if (key.boldWanted) SetEmboldening(stem);
  }
  ~FreeTypeFace() override {
    if (face_ != nullptr) FT_Done_Face(face_);
  }
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;

  bool Valid() const { return face_ != nullptr; }
  void SetFallback(std::shared_ptr<FreeTypeFace> fallback) { fallback_ = std::move(fallback); }

  const TEXTMETRIC& Metrics() const override { return metrics_; }
  std::string File() const override { return key_.file; }

  bool Has(wchar_t ch) const { return FT_Get_Char_Index(face_, static_cast<FT_ULong>(ch)) != 0; }

  std::string FileForChar(wchar_t ch) override {
    ch = DrawnCharacter(ch);
    if (!Has(ch) && fallback_ != nullptr && fallback_->Has(ch)) return fallback_->File();
    return key_.file;
  }

  int Advance(wchar_t ch) override { return GlyphOf(ch).advance; }

  const Glyph& GlyphOf(wchar_t ch) override {
    ch = DrawnCharacter(ch);
    auto it = glyphs_.find(ch);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    if (!Has(ch) && fallback_ != nullptr && fallback_->Has(ch)) {
      g = fallback_->GlyphOf(ch);
    } else {
      Render(FT_Get_Char_Index(face_, static_cast<FT_ULong>(ch)), g);
    }
    return glyphs_.emplace(ch, std::move(g)).first->second;
  }

 private:
  void SetSize(const LOGFONT& logfont) {
    const long long upem = face_->units_per_EM > 0 ? face_->units_per_EM : 2048;
    long long winAscent = face_->ascender, winDescent = -face_->descender;
    long long avgWidth = 0;
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2))) {
      if (os2->usWinAscent + os2->usWinDescent > 0) {
        winAscent = os2->usWinAscent;
        winDescent = os2->usWinDescent;
      }
      avgWidth = os2->xAvgCharWidth;
    }
    const long long cell = std::max<long long>(winAscent + winDescent, 1);
    // A positive height is the cell (ascent + descent); a negative one the em square.
    const LONG h = logfont.lfHeight == 0 ? -kDefaultPixelHeight
                                         : std::clamp<LONG>(logfont.lfHeight, -kMaxPixelHeight,
                                                            kMaxPixelHeight);
    long long em64;  // the em size in 1/64 pixel
    TEXTMETRIC& m = metrics_;
    if (h > 0) {
      em64 = std::max<long long>(RoundDiv(h * 64LL * upem, cell), 64);
      m.tmHeight = h;
      m.tmAscent = RoundDiv(h * winAscent, cell);
      m.tmDescent = h - m.tmAscent;
    } else {
      em64 = -static_cast<long long>(h) * 64;
      m.tmAscent = RoundDiv(winAscent * em64, upem * 64);
      m.tmDescent = RoundDiv(winDescent * em64, upem * 64);
      m.tmHeight = m.tmAscent + m.tmDescent;
    }
    em64_ = static_cast<FT_Pos>(em64);
    FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(em64), 72, 72);
    if (key_.slanted) {
      FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};  // about 12 degrees
      FT_Set_Transform(face_, &shear, nullptr);
    }
    m.tmInternalLeading = m.tmHeight - RoundDiv(em64, 64);
    m.tmExternalLeading = 0;
    m.tmAveCharWidth = RoundDiv(avgWidth * em64, upem * 64);
    m.tmMaxCharWidth = RoundDiv((face_->bbox.xMax - face_->bbox.xMin) * em64, upem * 64);
    m.tmWeight = logfont.lfWeight <= 0 ? FW_NORMAL : logfont.lfWeight;
    m.tmOverhang = 0;
    m.tmDigitizedAspectX = 96;
    m.tmDigitizedAspectY = 96;
    m.tmFirstChar = 0x20;
    m.tmLastChar = 0xFFFC;
    m.tmDefaultChar = L'?';
    m.tmBreakChar = L' ';
    m.tmItalic = logfont.lfItalic != 0;
    m.tmUnderlined = logfont.lfUnderline != 0;
    m.tmStruckOut = logfont.lfStrikeOut != 0;
    m.tmPitchAndFamily = static_cast<BYTE>((logfont.lfPitchAndFamily & 0xF0) | 0x06);
    m.tmCharSet = logfont.lfCharSet;
  }

  // A bold face whose outlines are regular ones, or a regular face standing in for a bold one,
  // has its outlines thickened to a bold stem; a regular face's advances grow by as much.
  void SetEmboldening(double stem) {
    if (stem >= 0) {
      if (stem < kBoldStemAtLeast)
        emboldenStrength_ = std::max<FT_Pos>(std::lround((kBoldStem - stem) * em64_), 32);
    } else if (!key_.boldSpacing) {
      emboldenStrength_ = std::max<FT_Pos>(em64_ / 32, 32);  // no stem to measure: a light touch
    }
    if (emboldenStrength_ > 0 && !key_.boldSpacing)
      advanceGrowth_ = std::max(1, static_cast<int>((emboldenStrength_ + 32) / 64));
  }

  void Render(FT_UInt index, Glyph& g) {
    // Outlines only: the embedded bitmap strikes of some faces have widths of their own that do
    // not match the advances used for measuring. Light hinting for one-bit glyphs too: the
    // faces' own instructions thin bold strokes away at phone sizes.
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return;
    FT_GlyphSlot slot = face_->glyph;
    // Whole-pixel advances from the unhinted width, so measuring never depends on hinting.
    g.advance = static_cast<int>((slot->linearHoriAdvance + 0x8000) >> 16);
    if (emboldenStrength_ > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // Stems widen by the whole strength; horizontal strokes of bold faces grow about half as much.
      FT_Outline_EmboldenXY(&slot->outline, emboldenStrength_, emboldenStrength_ / 2);
      g.advance += advanceGrowth_;
    }
    if (FT_Render_Glyph(slot, key_.mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0)
      return;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.coverage.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y) {
      const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
      for (int x = 0; x < g.width; ++x) {
        BYTE c;
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
          c = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        } else {
          c = row[x];
        }
        g.coverage[static_cast<std::size_t>(y) * g.width + x] = c;
      }
    }
  }

  FaceKey key_;
  FT_Face face_ = nullptr;
  FT_Pos em64_ = 0;              // the em in 1/64 pixel
  FT_Pos emboldenStrength_ = 0;  // 1/64 pixel; 0: drawn as the outlines are
  int advanceGrowth_ = 0;
  TEXTMETRIC metrics_{};
  std::shared_ptr<FreeTypeFace> fallback_;
  std::unordered_map<wchar_t, Glyph> glyphs_;
};

std::map<FaceKey, std::weak_ptr<FreeTypeFace>>& FaceCache() {
  static auto* cache = new std::map<FaceKey, std::weak_ptr<FreeTypeFace>>();
  return *cache;
}

std::shared_ptr<FreeTypeFace> OpenFace(const Match& match, const LOGFONT& logfont) {
  const bool boldWanted = logfont.lfWeight >= FW_SEMIBOLD;
  const bool italicWanted = logfont.lfItalic != 0;
  FaceKey key{match.file,
              match.index,
              logfont.lfHeight,
              logfont.lfQuality == NONANTIALIASED_QUALITY,
              boldWanted,
              boldWanted && match.weight >= FC_WEIGHT_DEMIBOLD,
              italicWanted && match.slant == FC_SLANT_ROMAN};
  auto& cache = FaceCache();
  if (auto it = cache.find(key); it != cache.end()) {
    if (auto live = it->second.lock()) return live;
  }
  auto face = std::make_shared<FreeTypeFace>(key, logfont);
  if (!face->Valid()) return nullptr;
  cache[key] = face;
  return face;
}

// Fonts are made and deleted around most paintings. The faces of the latest requests stay open,
// so that drawing a text neither asks fontconfig nor opens and renders its face again each time.
struct RequestKey {
  std::string family;
  LONG weight;
  bool italic;
  LONG height;
  bool mono;
  bool operator<(const RequestKey& o) const {
    return std::tie(family, weight, italic, height, mono) < std::tie(o.family, o.weight, o.italic, o.height, o.mono);
  }
};
constexpr size_t kKeptFaces = 64;

std::map<RequestKey, std::shared_ptr<FreeTypeFace>>& KeptFaces() {
  static auto* kept = new std::map<RequestKey, std::shared_ptr<FreeTypeFace>>();
  return *kept;
}

void Keep(RequestKey key, std::shared_ptr<FreeTypeFace> face) {
  auto& kept = KeptFaces();
  if (kept.size() >= kKeptFaces) {
    // Faces no font holds go first; when every one is held, all are let go.
    std::erase_if(kept, [](const auto& entry) { return entry.second.use_count() == 1; });
    if (kept.size() >= kKeptFaces) kept.clear();
  }
  kept.emplace(std::move(key), std::move(face));
}

}  // namespace

std::shared_ptr<FontFace> ResolveFont(const LOGFONT& logfont) {
  std::wstring wideFace(logfont.lfFaceName,
                        std::find(logfont.lfFaceName, logfont.lfFaceName + LF_FACESIZE, L'\0'));
  std::string family = wideFace.empty() ? kDefaultFamily : WideToUtf8(wideFace);
  const bool italic = logfont.lfItalic != 0;
  RequestKey request{family, logfont.lfWeight, italic, logfont.lfHeight, logfont.lfQuality == NONANTIALIASED_QUALITY};
  if (auto it = KeptFaces().find(request); it != KeptFaces().end()) return it->second;
  Match match;
  if (!MatchFamily(family, logfont.lfWeight, italic, match)) return nullptr;
  std::shared_ptr<FreeTypeFace> face = OpenFace(match, logfont);
  if (face == nullptr) return nullptr;
  // Characters the face lacks come from DejaVu Sans of the same size and weight.
  Match fallbackMatch;
  if (MatchFamily(kFallbackFamily, logfont.lfWeight, italic, fallbackMatch) &&
      (fallbackMatch.file != match.file || fallbackMatch.index != match.index)) {
    face->SetFallback(OpenFace(fallbackMatch, logfont));
  }
  Keep(std::move(request), face);
  return face;
}

int RegisterFontFile(const std::string& path) {
  FT_Library lib = Library();
  FcConfig* config = Config();
  if (lib == nullptr || config == nullptr) return 0;
  FT_Face probe = nullptr;
  if (FT_New_Face(lib, path.c_str(), -1, &probe) != 0) return 0;
  const int faces = static_cast<int>(probe->num_faces);
  FT_Done_Face(probe);
  if (faces < 1) return 0;
  if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) return 0;
  // A family may now match another face.
  KeptFaces().clear();
  return faces;
}

}  // namespace gdi
