// Walks assets/manifest.tsv and loads every item of the built data folder
// through the platform's own decoders.

#include "platform/FontFace.h"
#include "platform/ImageCodec.h"
#include "platform/Pixmap.h"
#include "platform/SoundCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One row of the manifest: the file's path inside the data folder, its kind (png, jpg, ogg and wav
// are the kinds tested), the picture size, the animation cell size, the frame count and the recipe
// column.
struct ManifestItem {
    std::string path;
    std::string kind;
    int width = 0;
    int height = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int frames = 0;
    std::string recipe;
};

// Turns a manifest number into an int. Empty or "-" means not given and becomes 0, which the
// picture test treats as nothing to check; text that is not a number also becomes 0 through atoi.
int Num(const std::string& s) {
    if (s.empty() || s == "-") return 0;
    return std::atoi(s.c_str());
}

// Reads the manifest as tab-separated rows, skipping blank lines, lines that start with '#', the
// header row whose first column is "path" and any row with fewer than eight columns. A manifest
// that cannot be opened yields no items, which ManifestIsReadable reports.
std::vector<ManifestItem> ReadManifest() {
    std::vector<ManifestItem> items;
    std::ifstream in(DUSTRUNNER_ASSET_MANIFEST);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::stringstream ss(line);
        std::string col;
        while (std::getline(ss, col, '\t'))
            cols.push_back(col);
        if (cols.size() < 8 || cols[0] == "path") continue;
        ManifestItem it;
        it.path = cols[0];
        it.kind = cols[1];
        it.width = Num(cols[2]);
        it.height = Num(cols[3]);
        it.cellWidth = Num(cols[4]);
        it.cellHeight = Num(cols[5]);
        it.frames = Num(cols[6]);
        it.recipe = cols[7];
        items.push_back(it);
    }
    return items;
}

std::string DataPath(const std::string& rel) {
    return std::string(DUSTRUNNER_DATA_DIR) + "/" + rel;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Finds a file the way the program does: folder separators "/" or "\", letters in any case.
std::string FindCaseless(const std::string& relative) {
    std::string rel = relative;
    // Backslashes become slashes first, so a path written with either separator splits into the
    // same parts.
    std::replace(rel.begin(), rel.end(), '\\', '/');
    fs::path cur = DUSTRUNNER_DATA_DIR;
    std::stringstream ss(rel);
    std::string part;
    // Each part is matched against the entries of the folder reached so far, both lowercased, and
    // the first match is taken. Empty parts from doubled or leading slashes are skipped, and a
    // part with no match ends the search with an empty string.
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        bool found = false;
        if (fs::is_directory(cur)) {
            for (const auto& e : fs::directory_iterator(cur)) {
                if (Lower(e.path().filename().string()) == Lower(part)) {
                    cur = e.path();
                    found = true;
                    break;
                }
            }
        }
        if (!found) return {};
    }
    return cur.string();
}

// The manifest is read once, on the first call, and all the tests below share the result.
const std::vector<ManifestItem>& Items() {
    static const std::vector<ManifestItem> items = ReadManifest();
    return items;
}

// ----------------------------------------------------------------- bitmap font description

struct Glyph {
    // Holds a glyph's character id, its rectangle in the font texture (x, y, w, h), its drawing
    // offsets and how far the pen advances after it.
    int id = 0;
    double x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, adv = 0;
};

struct FontDescription {
    // scale comes from scaleF= on the first line; textureW and textureH come from scaleW= and
    // scaleH= on the second.
    double scale = 0;
    double textureW = 0;
    double textureH = 0;
    std::vector<Glyph> glyphs;
};

// Reads `width` characters after the first occurrence of key, skipping leading blanks
// and stopping at the first character that cannot continue the number.
double FieldValue(const std::string& line, const std::string& key, int width, bool* present) {
    auto pos = line.find(key);
    if (pos == std::string::npos) {
        if (present) *present = false;
        return 0;
    }
    if (present) *present = true;
    // Only `width` characters after the key are read. With key "id=" and width 4, "id=65 x=3"
    // gives the text "65 x"; the number stops at the blank, so the result is 65.
    std::string raw = line.substr(pos + key.size(), static_cast<std::size_t>(width));
    std::size_t i = 0;
    while (i < raw.size() && raw[i] == ' ')
        ++i;
    std::string num;
    bool dot = false;
    for (; i < raw.size(); ++i) {
        char c = raw[i];
        // A minus sign is taken only as the first character and a dot only once, so "-1.5.2" reads
        // as -1.5.
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && num.empty()) || (c == '.' && !dot)) {
            dot = dot || c == '.';
            num += c;
        } else {
            break;
        }
    }
    // A key that is present but followed by no digits yields 0, with *present still true.
    return num.empty() || num == "-" ? 0 : std::atof(num.c_str());
}

bool ParseFnt(const std::string& path, FontDescription& out, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open";
        return false;
    }
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::string cur;
    // Lines end at a newline or a NUL byte, and carriage returns are dropped, so CR LF files read
    // the same as LF ones.
    for (char c : content) {
        if (c == '\n' || c == '\0') {
            lines.push_back(cur);
            cur.clear();
        } else if (c != '\r') {
            cur += c;
        }
    }
    // A last line without a newline still counts.
    if (!cur.empty()) lines.push_back(cur);
    if (lines.size() < 3) {
        why = "too few lines";
        return false;
    }
    bool p1 = false, p2 = false, p3 = false;
    out.scale = FieldValue(lines[0], "scaleF=", 4, &p1);
    out.textureW = FieldValue(lines[1], "scaleW=", 4, &p2);
    out.textureH = FieldValue(lines[1], "scaleH=", 4, &p3);
    if (!p1 || !p2 || !p3) {
        why = "header keys missing";
        return false;
    }
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.size() > 255) {
            why = "glyph line longer than 255 characters";
            return false;
        }
        Glyph g;
        bool have = false;
        g.id = static_cast<int>(FieldValue(l, "id=", 4, &have));
        if (!have) {
            why = "glyph line without id: " + l;
            return false;
        }
        g.x = FieldValue(l, "x=", 4, nullptr);
        g.y = FieldValue(l, "y=", 4, nullptr);
        g.w = FieldValue(l, "width=", 3, nullptr);
        g.h = FieldValue(l, "height=", 3, nullptr);
        g.xo = FieldValue(l, "xoffset=", 3, nullptr);
        g.yo = FieldValue(l, "yoffset=", 3, nullptr);
        g.adv = FieldValue(l, "xadvance=", 3, nullptr);
        out.glyphs.push_back(g);
    }
    return true;
}

} // namespace

TEST(GameData, ManifestIsReadable) {
    ASSERT_FALSE(Items().empty()) << "no items in " << DUSTRUNNER_ASSET_MANIFEST;
    std::set<std::string> seen;
    // Paths are compared lowercased, as the program finds files regardless of case, so two rows
    // that differ only in case count as a duplicate.
    for (const auto& it : Items())
        EXPECT_TRUE(seen.insert(Lower(it.path)).second) << "listed twice: " << it.path;
}

TEST(GameData, EveryItemExists) {
    for (const auto& it : Items())
        EXPECT_TRUE(fs::is_regular_file(DataPath(it.path))) << "missing: " << it.path;
}

TEST(GameData, PicturesDecodeWithTheirSizes) {
    for (const auto& it : Items()) {
        if (it.kind != "png" && it.kind != "jpg") continue;
        platform::Pixmap pm;
        std::string err;
        ASSERT_TRUE(platform::LoadImageFile(DataPath(it.path), pm, &err)) << it.path << ": " << err;
        // Sizes are checked only when both are given. A frame count needs cells that tile the
        // picture exactly: for example, a 360 x 248 picture in 90 x 124 cells holds 4 x 2 = 8
        // frames.
        if (it.width > 0 && it.height > 0) {
            EXPECT_EQ(pm.width, it.width) << it.path;
            EXPECT_EQ(pm.height, it.height) << it.path;
        }
        if (it.frames > 0) {
            ASSERT_GT(it.cellWidth, 0) << it.path;
            ASSERT_GT(it.cellHeight, 0) << it.path;
            EXPECT_EQ(pm.width % it.cellWidth, 0) << it.path;
            EXPECT_EQ(pm.height % it.cellHeight, 0) << it.path;
            EXPECT_EQ((pm.width / it.cellWidth) * (pm.height / it.cellHeight), it.frames) << it.path;
        }
        // Not a blank picture.
        bool anyVisible = false;
        // Looks at the alpha byte (offset 3) of every seventh pixel, 28 bytes apart; one non-zero
        // value is enough.
        for (std::size_t i = 3; i < pm.rgba.size(); i += 4 * 7) {
            if (pm.rgba[i] != 0) {
                anyVisible = true;
                break;
            }
        }
        EXPECT_TRUE(anyVisible) << it.path << " is fully transparent";
    }
}

TEST(GameData, SoundsDecodeWithAHealthyLevel) {
    for (const auto& it : Items()) {
        if (it.kind != "ogg" && it.kind != "wav") continue;
        platform::PcmSound snd;
        std::string err;
        ASSERT_TRUE(platform::LoadSoundFile(DataPath(it.path), snd, &err)) << it.path << ": " << err;
        ASSERT_GT(snd.Frames(), 0u) << it.path;
        int peak = 0;
        std::size_t atFullScale = 0;
        double sumSq = 0;
        // Peak, full-scale count and sum of squares are gathered in one pass; the abs of -32768 is
        // 32768, so that sample counts as full scale too.
        for (std::int16_t s : snd.samples) {
            int a = std::abs(static_cast<int>(s));
            peak = std::max(peak, a);
            if (a >= 32767) ++atFullScale;
            sumSq += static_cast<double>(s) * s;
        }
        // RMS is the root of the mean square over all samples. A sound must peak above 3000 and
        // average above 100 to count as audible, and no sample may reach full scale.
        double rms = std::sqrt(sumSq / static_cast<double>(snd.samples.size()));
        EXPECT_GT(peak, 3000) << it.path << " is nearly silent";
        EXPECT_GT(rms, 100.0) << it.path << " is nearly silent";
        EXPECT_EQ(atFullScale, 0u) << it.path << " clips";
    }
}

TEST(GameData, MusicLoopsAreLongEnough) {
    for (const auto& it : Items()) {
        // rfind at position 0 can only match at the start, so this selects the paths that begin
        // with "music/".
        if (it.path.rfind("music/", 0) != 0) continue;
        platform::PcmSound snd;
        ASSERT_TRUE(platform::LoadSoundFile(DataPath(it.path), snd, nullptr)) << it.path;
        EXPECT_GE(snd.LengthMs(), 30000.0) << it.path;
        EXPECT_LE(snd.LengthMs(), 90000.0) << it.path;
    }
}

TEST(GameData, TrueTypeFontOpens) {
    std::string err;
    // Each size the game uses must open and render. The line height must exceed half the size;
    // with integer division, that means more than 27 pixels at size 55.
    for (int size : {19, 30, 31, 55}) {
        auto face = platform::FontFace::Open(DataPath("fonts/OldTown.ttf"), size, true, &err);
        ASSERT_TRUE(face) << err;
        EXPECT_TRUE(face->HasGlyph(U'A'));
        EXPECT_TRUE(face->HasGlyph(U'$'));
        platform::GlyphImage g;
        EXPECT_TRUE(face->RenderGlyph(U'W', g));
        EXPECT_GT(g.width, 0);
        EXPECT_GT(face->LineHeight(), size / 2);
    }
}

TEST(GameData, BitmapFontsParse) {
    for (const char* name : {"oldtown", "nashville", "pointedly"}) {
        std::string stem = DataPath(std::string("fonts/") + name);
        FontDescription fd;
        std::string why;
        ASSERT_TRUE(ParseFnt(stem + ".fnt", fd, why)) << name << ": " << why;
        platform::Pixmap tex;
        ASSERT_TRUE(platform::LoadImageFile(stem + ".png", tex, nullptr)) << name;
        // The scale must be exactly 1, and the texture size in the description must match the PNG
        // beside it.
        EXPECT_EQ(fd.scale, 1.0) << name;
        EXPECT_EQ(static_cast<int>(fd.textureW), tex.width) << name;
        EXPECT_EQ(static_cast<int>(fd.textureH), tex.height) << name;
        std::map<int, Glyph> byId;
        int extra = 0;
        // Each glyph id may appear only once, and its rectangle must lie inside the texture. At
        // most 100 glyphs may have ids beyond 255, and every printable ASCII character from 32 to
        // 126 must be present.
        for (const auto& g : fd.glyphs) {
            EXPECT_TRUE(byId.emplace(g.id, g).second) << name << " glyph " << g.id << " twice";
            if (g.id >= 256) ++extra;
            EXPECT_LE(g.x + g.w, fd.textureW) << name << " glyph " << g.id;
            EXPECT_LE(g.y + g.h, fd.textureH) << name << " glyph " << g.id;
        }
        EXPECT_LE(extra, 100) << name;
        for (int c = 32; c < 127; ++c)
            EXPECT_TRUE(byId.count(c)) << name << " lacks character " << c;
        // Line height used by the game: 1.2 times the mean height of "ABCXYZ".
        double sum = 0;
        for (char c : std::string("ABCXYZ"))
            sum += byId[c].h;
        // The six heights are summed and divided by five, which is 1.2 times their mean: six
        // glyphs 20 high give 120 / 5 = 24.
        double lineHeight = sum / 5.0 * fd.scale;
        EXPECT_GT(lineHeight, 12.0) << name;
        EXPECT_LT(lineHeight, 60.0) << name;
        EXPECT_GT(byId[' '].adv, 0) << name;
        EXPECT_GT(byId['0'].adv, 0) << name;
    }
}

TEST(GameData, DefaultSettingsHoldTheKeysInOrder) {
    std::ifstream in(DataPath("default.ini"), std::ios::binary);
    ASSERT_TRUE(in);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::string> keys = {"FULL SCREEN",
                                           "SOUND",
                                           "MUSIC",
                                           "SPEECH",
                                           "SOUND VOLUME",
                                           "MUSIC VOLUME",
                                           "SPEECH VOLUME",
                                           "FADE",
                                           "PARTICLES",
                                           "PORTAL SPLASH",
                                           "PORTAL SPLASH2",
                                           "INTRO",
                                           "VSYNC",
                                           "DRIVER",
                                           "SOUND DRIVER",
                                           "FULL SCREEN PROCESS PRIORITY",
                                           "FULL SCREEN THREAD PRIORITY",
                                           "WINDOWED PROCESS PRIORITY",
                                           "WINDOWED THREAD PRIORITY",
                                           "PROFILE NAME",
                                           "REGION",
                                           "SUB-REGION",
                                           "BIT"};
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on CR LF only, so the last line must end in CR LF too or the assertion fails, and a
    // bare LF stays inside a line.
    while (start < content.size()) {
        auto end = content.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
        lines.push_back(content.substr(start, end - start));
        start = end + 2;
    }
    // There must be exactly one line per key, in the listed order, each key followed by '='; four
    // of the lines are also checked for their exact values.
    ASSERT_EQ(lines.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto eq = lines[i].find('=');
        ASSERT_NE(eq, std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].substr(0, eq), keys[i]);
    }
    EXPECT_EQ(lines[0], "FULL SCREEN=1");
    EXPECT_EQ(lines[14], "SOUND DRIVER=FreeAudio");
    EXPECT_EQ(lines[19], "PROFILE NAME=");
    EXPECT_EQ(lines[22], "BIT=32");
}

TEST(GameData, PathsAsTheProgramSpellsThem) {
    // The program mixes letter cases and separators; each must reach a built file.
    for (const char* p :
         {"Data/graphics/cards.png", "data/graphics/canGame/can1.png", "graphics\\canGame\\can1.png",
          "Data/graphics/paper550.PNG", "Data/sound/card_landing_on_card.ogg", "Data/sound/buttonMO.wav",
          "Data/music/game3.ogg", "data/fonts/OldTown.ttf", "data/splash/TheVarnholdGames.png",
          "data/Default.ini", "Data/menus/playMO.png", "Data/menus/OK.png", "Data/menus/Back.png"}) {
        std::string rel = p;
        // Both prefixes are five characters long, so substr(5) removes whichever one matched; the
        // rest is looked up without regard to case or separator.
        for (const char* prefix : {"Data/", "data/"}) {
            if (rel.rfind(prefix, 0) == 0) rel = rel.substr(5);
        }
        EXPECT_FALSE(FindCaseless(rel).empty()) << p;
    }
    EXPECT_TRUE(fs::is_directory(DataPath("speech")));
}

namespace {

platform::Pixmap LoadPicture(const std::string& rel) {
    platform::Pixmap pm;
    std::string err;
    EXPECT_TRUE(platform::LoadImageFile(DataPath(rel), pm, &err)) << rel << ": " << err;
    return pm;
}

// Returns the alpha byte of pixel (x, y) in the RGBA buffer, with four bytes per pixel and rows
// pm.width pixels long; callers keep x and y inside the picture.
int Alpha(const platform::Pixmap& pm, int x, int y) {
    return pm.rgba[(static_cast<std::size_t>(y) * pm.width + x) * 4 + 3];
}

} // namespace

// Pictures drawn over changing backgrounds must fade to nothing at their edges, or their rectangle shows.
TEST(GameData, OverlayPicturesHaveNoVisibleEdge) {
    for (const char* rel : {"graphics/logolarge.png"}) {
        auto pm = LoadPicture(rel);
        ASSERT_GT(pm.width, 0) << rel;
        // The highest alpha found on the top and bottom rows and on the left and right columns may
        // be at most 2.
        int worst = 0;
        for (int x = 0; x < pm.width; x++)
            worst = std::max({worst, Alpha(pm, x, 0), Alpha(pm, x, pm.height - 1)});
        for (int y = 0; y < pm.height; y++)
            worst = std::max({worst, Alpha(pm, 0, y), Alpha(pm, pm.width - 1, y)});
        EXPECT_LE(worst, 2) << rel << ": an edge pixel has alpha " << worst;
    }
}

// Firework sparks are drawn at 0.04 to 0.2 of their picture's size: at the smallest the glow must still make
// a dot of a couple of pixels, at the largest a solid core inside a glow a player sees across the room.
TEST(GameData, FireworkSparkIsSeenAtThePlayedScales) {
    constexpr float kSmallestScale = 0.04f;
    constexpr float kLargestScale = 0.2f;
    auto pm = LoadPicture("graphics/spark.png");
    ASSERT_GT(pm.width, 0);
    int solid = 0; // opaque run along the middle row
    int lit = 0;   // visible run (the glow) along the middle row
    // Counts pixels along the middle row: alpha of 250 or more counts as solid core, and 24 or
    // more as visible glow.
    for (int x = 0; x < pm.width; x++) {
        int a = Alpha(pm, x, pm.height / 2);
        solid += a >= 250 ? 1 : 0;
        lit += a >= 24 ? 1 : 0;
    }
    // At scale 0.04 the glow needs about 50 pixels to make 2 on screen, and at 0.2 the core needs
    // 15 pixels to make 3.
    EXPECT_GE(lit * kSmallestScale, 2.0f) << "glow " << lit << " px";
    EXPECT_GE(lit * kLargestScale, 10.0f) << "glow " << lit << " px";
    EXPECT_GE(solid * kLargestScale, 3.0f) << "solid core " << solid << " px";
}
