/*
 * Puts a font on a Cairo context, then measures, wraps and draws text with whatever font that
 * context holds. SelectFont therefore has to come first, with the same face and size for wrapping
 * as for drawing. Wrapping and placement both take their widths from MeasureLine, so they agree.
 * The loaded faces are shared by every context.
 */
#include "engine/platform/Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DrawMeasure.h"

namespace eng::platform {

namespace {

// The two DejaVu faces, loaded on first use and kept for the whole run.
class FontFaces {
  public:
    static FontFaces& Get() {
        static FontFaces faces;
        return faces;
    }
    cairo_font_face_t* face(bool bold) const { return bold ? bold_ : regular_; }

  private:
    FontFaces() {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            LogWarning("text: FreeType did not start; using the system's font lookup");
            return;
        }
        regular_ = Load(kFontFile);
        bold_ = Load(kBoldFontFile);
        // Without a bold file the regular face stands in, with a reference of its own because the
        // destructor releases both pointers.
        if (!bold_) bold_ = regular_ ? cairo_font_face_reference(regular_) : nullptr;
    }
    ~FontFaces() {
        if (regular_) cairo_font_face_destroy(regular_);
        if (bold_) cairo_font_face_destroy(bold_);
        // The faces may still be held by cairo's caches; the library is freed with the process.
    }
    cairo_font_face_t* Load(const char* file) {
        FT_Face ft = nullptr;
        if (FT_New_Face(library_, file, 0, &ft) != 0) {
            LogWarning(std::string("text: cannot read ") + file + "; using the system's font");
            return nullptr;
        }
        cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
        // Cairo does not close the FT_Face it is given, so closing it is tied to the end of the
        // cairo face, whose user data is identified by this key's address.
        static const cairo_user_data_key_t key{};
        cairo_font_face_set_user_data(face, &key, ft,
                                      [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
        return face;
    }

    FT_Library library_ = nullptr;
    cairo_font_face_t* regular_ = nullptr;
    cairo_font_face_t* bold_ = nullptr;
};

}  // namespace

void SelectFont(cairo_t* cr, float size, bool bold) {
    if (cairo_font_face_t* face = FontFaces::Get().face(bold)) {
        cairo_set_font_face(cr, face);
    } else {
        cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
    // Zero, negative and NaN sizes all fail the test and become a tiny positive size, which keeps
    // the font matrix invertible.
    cairo_set_font_size(cr, size > 0.0f ? size : 0.0001f);
}

LineMetrics MeasureLine(cairo_t* cr, const std::string& text) {
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text.c_str(), &te);
    // The advance, unlike the ink's width, counts trailing spaces; the height comes from the font,
    // whatever the text.
    return {static_cast<float>(te.x_advance), static_cast<float>(fe.ascent),
            static_cast<float>(fe.descent)};
}

void ShowLine(cairo_t* cr, const std::string& text, float x, float y, TextAnchor anchor) {
    const LineMetrics m = MeasureLine(cr, text);
    const glm::vec2 f = AnchorFractionFromTop(anchor);
    const float left = x - f.x * m.width;
    const float top = y - f.y * m.height();
    // Cairo places text by its baseline: with y 100, a fraction of 0.5, ascent 15 and descent 5,
    // the top is 90 and the baseline 105.
    cairo_move_to(cr, left, top + m.ascent);
    if (DrawMeasure::Of(cr)) {
        // Measured as the outlines of its glyphs.
        cairo_text_path(cr, text.c_str());
        Fill(cr);
        return;
    }
    cairo_show_text(cr, text.c_str());
    // Showing text leaves a current point after the last glyph, which a later path would otherwise
    // start from.
    cairo_new_path(cr);
}

namespace {

void BreakParagraph(cairo_t* cr, const std::string& paragraph, float maxWidth,
                    std::vector<std::string>& out) {
    std::string line;
    std::size_t i = 0;
    // Running up to and including size() lets an empty paragraph pass once and give one empty
    // line.
    while (i <= paragraph.size()) {
        std::size_t space = paragraph.find(' ', i);
        if (space == std::string::npos) space = paragraph.size();
        const std::string word = paragraph.substr(i, space - i);
        const std::string tried = line.empty() ? word : line + " " + word;
        // A non-empty line is required, so an overlong word is never preceded by a blank line.
        if (!line.empty() && MeasureLine(cr, tried).width > maxWidth) {
            out.push_back(line);
            line = word;
        } else {
            line = tried;
        }
        i = space + 1;
    }
    out.push_back(line);
}

}  // namespace

std::vector<std::string> BreakLines(cairo_t* cr, const std::string& text, float maxWidth) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t nl = text.find('\n', start);
        const std::string paragraph =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (maxWidth > 0.0f)
            BreakParagraph(cr, paragraph, maxWidth, out);
        else
            out.push_back(paragraph);
        // The test follows the push, so empty text gives one line and "a\n" gives "a" and an empty
        // one.
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace eng::platform
