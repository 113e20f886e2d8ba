/*
 * Shapes a paragraph against an ordered chain of font faces. Shape first gives every character a
 * face and a script, then cuts the text wherever either changes and hands each piece to its face,
 * collecting the glyph advances back per character. The first pass runs in text order and leans on
 * the previous character's result, so its steps depend on their order. Line metrics come from the
 * first face alone, whichever faces end up drawing the text.
 */
#include "platform/ui/Font.h"

#include "platform/core/Log.h"
#include "platform/ui/SystemFonts.h"

namespace platform {

namespace {
// European, Arabic-Indic and extended Arabic-Indic digits
bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x660 && c <= 0x669) || (c >= 0x6f0 && c <= 0x6f9);
}
}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, int faceIndex) {
    std::string error;
    auto face = FontFace::Load(path, faceIndex, &error);
    if (!face) {
        Log::Error("ui: font " + error);
        return nullptr;
    }
    return std::make_shared<Font>(std::vector<std::shared_ptr<FontFace>>{face});
}

// Null entries are skipped, so a missing fallback does not break the chain; if nothing is left the
// result is still a Font, one with no faces.
std::shared_ptr<Font> Font::Chain(const std::vector<std::shared_ptr<Font>>& fonts) {
    std::vector<std::shared_ptr<FontFace>> faces;
    for (const auto& f : fonts) {
        if (f)
            faces.insert(faces.end(), f->faces().begin(), f->faces().end());
    }
    return std::make_shared<Font>(std::move(faces));
}

std::shared_ptr<Font> Font::Default() {
    return SystemFonts::Default();
}

std::shared_ptr<Font> Font::DefaultBold() {
    return SystemFonts::DefaultBold();
}

float Font::ascender() const {
    return faces_.empty() ? 0.8f : faces_[0]->ascender();
}
float Font::descender() const {
    return faces_.empty() ? -0.2f : faces_[0]->descender();
}
float Font::lineHeight() const {
    if (faces_.empty())
        return 1.0f;
    const FontFace& f = *faces_[0];
    // The descender is negative, so subtracting it adds depth: 0.8 - (-0.2) + 0 gives 1.0, the
    // same as the value for an empty chain.
    return f.ascender() - f.descender() + f.lineGap();
}

int Font::FaceFor(char32_t c) const {
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i]->HasGlyph(c))
            return static_cast<int>(i);
    }
    return -1;
}

ShapedParagraph Font::Shape(std::u32string paragraph) const {
    ShapedParagraph out;
    out.text = std::move(paragraph);
    const std::u32string& text = out.text;
    const int n = static_cast<int>(text.size());
    out.advance.assign(n, 0.0f);
    out.clusterStart.assign(n, false);
    // The per-character arrays are already sized here, so an early result has zero advances and no
    // runs. The code below indexes faces_ and needs at least one face.
    if (n == 0 || faces_.empty())
        return out;

    // Itemise: a face and a script per character. Marks and neutral characters (spaces,
    // digits, punctuation) stay with what came before, so a run is not split by a space.
    std::vector<int> face(n, 0);
    std::vector<uint32_t> script(n, 0);
    std::vector<bool> number(n, false);
    const uint32_t latin = FontFace::ScriptOf(U'a');
    bool directionKnown = false;
    for (int i = 0; i < n; ++i) {
        char32_t c = text[i];
        uint32_t s = FontFace::ScriptOf(c);
        bool inherit = i > 0 && (FontFace::IsMark(c) || FontFace::IsInheritedScript(s));
        if (inherit) {
            face[i] = face[i - 1];
            script[i] = script[i - 1];
            continue;
        }
        bool neutral = FontFace::IsNeutralScript(s);
        if (!neutral && !directionKnown) {
            out.rightToLeft = FontFace::IsRightToLeft(s);
            directionKnown = true;
        }
        script[i] = neutral ? (i > 0 ? script[i - 1] : s) : s;
        // Numbers read left to right even inside right-to-left text.
        if (IsDigit(c) && FontFace::IsRightToLeft(script[i])) {
            // With latin stored here, a neutral digit that comes next inherits latin and no longer
            // looks right-to-left; the branch below carries the number on through number[i - 1]
            // instead. In 1,234 the comma joins because a digit follows it.
            script[i] = latin;
            number[i] = true;
        } else if (i > 0 && number[i - 1] &&
                   (IsDigit(c) ||
                    ((c == U'.' || c == U',') && i + 1 < n && IsDigit(text[i + 1])))) {
            script[i] = latin;
            number[i] = true;
        }
        // The current face is kept while it has the glyph, even if an earlier face in the chain
        // has it too; the chain is searched again only at a script change or a missing glyph.
        bool keepFace =
            i > 0 && (neutral || script[i] == script[i - 1]) && faces_[face[i - 1]]->HasGlyph(c);
        if (keepFace) {
            face[i] = face[i - 1];
        } else {
            int f = FaceFor(c);
            face[i] = f >= 0 ? f : (i > 0 ? face[i - 1] : 0);
        }
    }
    // Leading neutral characters take the first real script of the paragraph.
    int firstReal = 0;
    while (firstReal < n && FontFace::IsNeutralScript(script[firstReal]))
        ++firstReal;
    if (firstReal < n) {
        for (int i = 0; i < firstReal; ++i) {
            script[i] = script[firstReal];
            if (faces_[face[firstReal]]->HasGlyph(text[i]))
                face[i] = face[firstReal];
        }
    }

    for (int start = 0; start < n;) {
        int end = start + 1;
        while (end < n && face[end] == face[start] && script[end] == script[start])
            ++end;
        ShapedRun run;
        run.face = face[start];
        run.rightToLeft = FontFace::IsRightToLeft(script[start]);
        run.number = number[start];
        run.start = start;
        run.end = end;
        faces_[run.face]->Shape(text, start, end - start, run.rightToLeft, script[start],
                                run.glyphs);
        for (const ShapedGlyph& g : run.glyphs) {
            if (g.cluster < 0 || g.cluster >= n)
                continue;
            // Several glyphs can share a cluster, so their advances add up; a character merged
            // into an earlier one, as in a ligature, keeps advance 0 and clusterStart false.
            out.advance[g.cluster] += g.advance;
            out.clusterStart[g.cluster] = true;
        }
        out.runs.push_back(std::move(run));
        start = end;
    }
    return out;
}

}  // namespace platform
