/*
 * Resolves the lines of fonts.txt to font files on this machine. loadFontTable checks each line
 * and hands its spec to findFace, which has facesOf list the family's faces and pickStyle choose
 * the one that fit scores lowest. The first bad line, unknown family or unknown style ends the
 * load with a std::runtime_error, so a caller never gets a partial table.
 */
#include "runtime/sdl/font_table.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <strings.h>

#include "runtime/excerpt.h"
#include "runtime/sdl/table_file.h"

namespace rt::sdl {

namespace {

struct Face {
    std::string file;
    bool primaryFamily = false;       // the family is the face's own first name, not an alias
    std::vector<std::string> styles;  // its own first, then localised or alternative names
};

// Case does not count: "bold" in the table finds a face that calls itself "Bold".
bool same(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

std::vector<Face> facesOf(FcConfig* config, const std::string& family) {
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // The listed fonts carry only the properties named here, and the loop below reads all three;
    // nullptr ends the argument list.
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, nullptr), FcObjectSetDestroy);
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        FcFontList(config, pattern.get(), objects.get()), FcFontSetDestroy);
    std::vector<Face> faces;
    if (!found) return faces;
    for (int i = 0; i < found->nfont; ++i) {
        FcPattern* font = found->fonts[i];
        // fontconfig's list is lenient about blanks; the family must really be this one.
        int named = -1;
        FcChar8* value = nullptr;
        // Stops at the first match, or once k runs past the last family name and the result is no
        // longer FcResultMatch. An index of 0 marks the face's own first name.
        for (int k = 0; named < 0 && FcPatternGetString(font, FC_FAMILY, k, &value) == FcResultMatch; ++k)
            if (same(family, reinterpret_cast<const char*>(value))) named = k;
        if (named < 0 || FcPatternGetString(font, FC_FILE, 0, &value) != FcResultMatch) continue;
        // The string belongs to the pattern, which goes with `found` on return, so Face keeps a
        // copy.
        Face face{reinterpret_cast<const char*>(value), named == 0, {}};
        for (int k = 0; FcPatternGetString(font, FC_STYLE, k, &value) == FcResultMatch; ++k)
            face.styles.emplace_back(reinterpret_cast<const char*>(value));
        faces.push_back(std::move(face));
    }
    // pickStyle keeps the first of equally good faces, so a fixed order by file makes its choice
    // independent of the order fontconfig lists them in.
    std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.file < b.file; });
    return faces;
}

bool plain(const std::string& style) {
    for (const char* s : {"Regular", "Normal", "Book", "Roman", "Plain"})
        if (same(style, s)) return true;
    return false;
}

// How well a face answers for the style: 0 is best, -1 not at all. The plain styles stand
// in for one another ("Regular" finds a face that calls itself "Normal" or "Book"); a face
// whose own name is the wanted one beats one that only lists it as an alias.
int fit(const Face& f, const std::string& style) {
    int best = -1;
    for (std::size_t k = 0; k < f.styles.size(); ++k) {
        int score = -1;
        if (same(f.styles[k], style.c_str())) score = 0;
        else if (plain(style) && plain(f.styles[k])) score = 1;
        if (score < 0) continue;
        // The weights rank family above style position, and position above exactness. For
        // "Regular", a face with styles "Normal", "Regular" reached through a family alias scores
        // 1 + 0 + 4 = 5 and then 0 + 2 + 4 = 6, so 5 stands. The worst score under the own family
        // name, 3, still beats the best under an alias, 4.
        score += (k == 0 ? 0 : 2) + (f.primaryFamily ? 0 : 4);
        if (best < 0 || score < best) best = score;
    }
    return best;
}

// The result points into `faces` and lasts only as long as that vector does; it is null when no
// face answers for the style.
const Face* pickStyle(const std::vector<Face>& faces, const std::string& style) {
    const Face* pick = nullptr;
    int best = -1;
    for (const Face& f : faces) {
        const int score = fit(f, style);
        if (score >= 0 && (best < 0 || score < best)) {
            best = score;
            pick = &f;
        }
    }
    return pick;
}

void findFace(FcConfig* config, FontSpec& spec) {
    const std::vector<Face> faces = facesOf(config, spec.family);
    if (faces.empty())
        throw std::runtime_error("font " + excerpt(spec.family) + " (" + spec.name +
                                 ") not found: install the Debian package " + spec.package);
    const Face* face = pickStyle(faces, spec.style);
    if (!face) {
        // Each face adds only its own style name, and the set drops repeats and sorts them for the
        // message.
        std::set<std::string> styles;
        for (const Face& f : faces)
            if (!f.styles.empty()) styles.insert(f.styles.front());
        std::string list;
        for (const std::string& s : styles) list += (list.empty() ? "" : ", ") + s;
        throw std::runtime_error("font " + excerpt(spec.family) + " (" + spec.name + ") has no style " +
                                 excerpt(spec.style) + "; it has " + list);
    }
    spec.path = face->file;
}

}  // namespace

std::vector<FontSpec> loadFontTable(const std::string& assetsDir) {
    const std::string table = (std::filesystem::path(assetsDir) / "fonts.txt").string();
    const std::vector<TableLine> lines = readTable(table);
    // A configuration of our own, dropped afterwards, leaves nothing of fontconfig behind.
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) throw std::runtime_error("cannot read the fontconfig configuration");
    std::vector<FontSpec> specs;
    std::set<std::string> names;
    for (const TableLine& line : lines) {
        const std::vector<std::string> f = splitFields(line.text, '|');
        // Always throws, so the code after a failed check can rely on it: f[0] to f[4] are read
        // only once there are five fields.
        auto fail = [&](const std::string& what) { throw std::runtime_error(lineError(table, line.number, what)); };
        if (f.size() != 5)
            fail("expected NAME | FAMILY | SIZE | STYLE | PACKAGE, found " + std::to_string(f.size()) + " fields");
        for (const std::string& field : f)
            if (field.empty()) fail("empty field in " + excerpt(line.text));
        // The table has SIZE third while FontSpec keeps it last, hence the jump from f[1] to f[3].
        // The path stays empty until findFace.
        FontSpec spec{f[0], f[1], f[3], f[4], "", 0};
        if (!parseInt(f[2], spec.size) || spec.size < 1)
            fail("size " + excerpt(f[2]) + " is not a whole number of pixels");
        if (spec.size > kMaxFontSize)
            fail("font " + spec.name + " is " + std::to_string(spec.size) + " px, more than the " +
                 std::to_string(kMaxFontSize) + " px a font may have");
        // insert reports false for a name already there; unlike families and styles, names are
        // compared with case.
        if (!names.insert(spec.name).second) fail("font " + spec.name + " is listed twice");
        findFace(config.get(), spec);
        specs.push_back(std::move(spec));
    }
    return specs;
}

}  // namespace rt::sdl
