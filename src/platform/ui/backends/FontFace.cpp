// FreeType and HarfBuzz live here and nowhere else in the UI.
#include "platform/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include <hb.h>
#include <algorithm>

namespace platform {

namespace {
// Started on first use and shared by all faces. A failed start is remembered as null, which Load
// checks before doing anything else.
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            l = nullptr;
        return l;
    }();
    return lib;
}
int NextId() {
    static int next = 1;
    return next++;
}
}  // namespace

// Owns the handles of one font: FreeType draws the glyphs and HarfBuzz shapes the text. Each
// handle is released only if set, so Load can drop a half-built face at any step. The buffer is
// reused by every Shape call and pixelSize remembers the size last set on ft, so even the const
// methods change shared state and one face must not be used by two threads at once.
struct FontFace::Impl {
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    hb_buffer_t* buffer = nullptr;
    float upem = 1000;
    mutable int pixelSize = 0;

    ~Impl() {
        if (buffer)
            hb_buffer_destroy(buffer);
        if (hb)
            hb_font_destroy(hb);
        if (ft)
            FT_Done_Face(ft);
    }
};

// Opens the same file and face index once in each library, so glyph numbers from shaping are valid
// for rasterizing. On failure it returns null and, if error is given, stores the path and the
// reason there.
std::shared_ptr<FontFace> FontFace::Load(const std::string& path, int faceIndex,
                                         std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<FontFace> {
        if (error)
            *error = path + ": " + why;
        return nullptr;
    };
    if (!Library())
        return fail("FreeType did not start");
    std::shared_ptr<FontFace> face(new FontFace());
    face->impl_ = std::make_unique<Impl>();
    Impl& im = *face->impl_;
    if (FT_New_Face(Library(), path.c_str(), faceIndex, &im.ft) != 0) {
        // Keeps the destructor from releasing a face that was never opened.
        im.ft = nullptr;
        return fail("not a readable font (face " + std::to_string(faceIndex) + ")");
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob)
        return fail("cannot be read");
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    // The HarfBuzz face holds its own reference to the blob, as the font later does to the face,
    // so the local references can be dropped.
    hb_blob_destroy(blob);
    im.upem = static_cast<float>(hb_face_get_upem(hbFace));
    // Later code divides by this value, so it must not be zero.
    if (im.upem <= 0)
        im.upem = 1000;
    im.hb = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    // With the scale equal to the units per em, HarfBuzz reports font units, and dividing by upem
    // gives ems: an ascender of 1600 at 2000 units per em becomes 0.8.
    hb_font_set_scale(im.hb, static_cast<int>(im.upem), static_cast<int>(im.upem));
    im.buffer = hb_buffer_create();
    hb_font_extents_t ext{};
    if (hb_font_get_h_extents(im.hb, &ext)) {
        face->ascender_ = ext.ascender / im.upem;
        face->descender_ = ext.descender / im.upem;
        face->lineGap_ = ext.line_gap / im.upem;
    }
    face->id_ = NextId();
    face->path_ = path;
    face->faceIndex_ = faceIndex;
    return face;
}

FontFace::~FontFace() = default;

std::string FontFace::familyName() const {
    return impl_->ft && impl_->ft->family_name ? impl_->ft->family_name : "";
}

// Glyph 0 is the font's "missing glyph" shape, so it counts as absent.
bool FontFace::HasGlyph(char32_t c) const {
    hb_codepoint_t g = 0;
    return hb_font_get_nominal_glyph(impl_->hb, c, &g) && g != 0;
}

// Appends to out without clearing it, so several runs can be gathered in one vector. Right-to-left
// runs come out in visual order, from left to right, with falling cluster values.
void FontFace::Shape(const std::u32string& text, int start, int length, bool rightToLeft,
                     uint32_t script, std::vector<ShapedGlyph>& out) const {
    hb_buffer_t* buf = impl_->buffer;
    hb_buffer_reset(buf);
    // The whole text is passed along with the range so that HarfBuzz sees the neighbouring
    // characters, which matters for joined scripts such as Arabic. Clusters are therefore indices
    // into the full text and not into the run.
    hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(start), length);
    hb_buffer_set_direction(buf, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buf, static_cast<hb_script_t>(script));
    hb_buffer_set_language(buf, hb_language_get_default());
    // This level does not merge a combining mark into its base character's cluster beforehand,
    // which keeps clusters as close to single characters as shaping allows.
    hb_buffer_set_cluster_level(buf, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_shape(impl_->hb, buf, nullptr, 0);
    unsigned n = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
    float k = 1.0f / impl_->upem;
    for (unsigned i = 0; i < n; ++i) {
        out.push_back({info[i].codepoint, static_cast<int>(info[i].cluster), pos[i].x_advance * k,
                       pos[i].x_offset * k, pos[i].y_offset * k});
    }
}

// Renders one glyph as 8-bit coverage and copies it out, because FreeType's glyph slot is
// overwritten by the next load. Returns false when a FreeType step fails.
bool FontFace::Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) const {
    FT_Face ft = impl_->ft;
    if (!ft)
        return false;
    if (impl_->pixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelSize)) != 0)
            return false;
        // Stored only after the size was accepted, so a failed change is tried again on the next
        // call.
        impl_->pixelSize = pixelSize;
    }
    // Light hinting, and outlines even where the font has embedded bitmaps.
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return false;
    if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return false;
    FT_Bitmap* bm = &ft->glyph->bitmap;
    FT_Bitmap converted;
    FT_Bitmap_Init(&converted);
    bool convertedUsed = false;
    // Some glyphs may render in another pixel format, such as one bit per pixel; these are
    // converted to one byte per pixel first.
    if (bm->pixel_mode != FT_PIXEL_MODE_GRAY) {
        if (FT_Bitmap_Convert(Library(), bm, &converted, 1) != 0)
            return false;
        convertedUsed = true;
        bm = &converted;
    }
    out.width = static_cast<int>(bm->width);
    out.height = static_cast<int>(bm->rows);
    out.left = ft->glyph->bitmap_left;
    out.top = ft->glyph->bitmap_top;
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
    // Converted pixels run from 0 to num_grays - 1 and are stretched to 0..255. With 2 grays a set
    // pixel is 1 * 255 / 1 = 255; with 4 grays the value 2 becomes 2 * 255 / 3 = 170.
    int levels = convertedUsed ? std::max(1, static_cast<int>(bm->num_grays) - 1) : 255;
    for (int y = 0; y < out.height; ++y) {
        // Rows are pitch bytes apart, which can be more than the width, while out.pixels is packed
        // without gaps.
        const unsigned char* row = bm->buffer + y * bm->pitch;
        for (int x = 0; x < out.width; ++x) {
            int v = row[x];
            out.pixels[static_cast<size_t>(y) * out.width + x] =
                static_cast<uint8_t>(convertedUsed ? v * 255 / levels : v);
        }
    }
    // Only the converted copy is freed here; the slot's own bitmap belongs to FreeType.
    if (convertedUsed)
        FT_Bitmap_Done(Library(), &converted);
    return true;
}

uint32_t FontFace::ScriptOf(char32_t c) {
    return static_cast<uint32_t>(hb_unicode_script(hb_unicode_funcs_get_default(), c));
}

// Spaces, digits and most punctuation are Common and combining marks are often Inherited, so such
// characters do not decide the script of a run by themselves.
bool FontFace::IsNeutralScript(uint32_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

bool FontFace::IsInheritedScript(uint32_t s) {
    return s == HB_SCRIPT_INHERITED;
}

bool FontFace::IsRightToLeft(uint32_t s) {
    return hb_script_get_horizontal_direction(static_cast<hb_script_t>(s)) == HB_DIRECTION_RTL;
}

bool FontFace::IsMark(char32_t c) {
    // 0x200C and 0x200D, the zero-width non-joiner and joiner, are format characters, which the
    // category test below would miss.
    if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F))
        return true;
    hb_unicode_general_category_t g =
        hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return g == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           g == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           g == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

}  // namespace platform
