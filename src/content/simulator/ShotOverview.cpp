/*
 * Builds one static HTML page from a list of screenshot folders: a table of shot counts by
 * language and size, then the pictures themselves in the same order. Languages and sizes are
 * gathered in the order they first appear, and both parts of the page walk those two lists. The
 * links in the table reach the headings below because both form the same id, language + "_" +
 * size. The page is put together in memory and written to disk in one go at the end.
 */
#include "content/simulator/ShotOverview.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace content {

namespace fs = std::filesystem;

// A single pass over the input, so the ampersand of a reference just written is not escaped again.
// Bytes other than the five special characters pass unchanged, which keeps UTF-8 text whole.
std::string EscapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

namespace {

// A link from the page's folder to `file`, each part of the path escaped for a URL.
std::string Href(const fs::path& file, const fs::path& pageFolder) {
    // Works on the path text alone, without touching the disk, so both paths should be absolute.
    // From page folder /out/b, the file /out/a/1.png becomes ../a/1.png, with forward slashes on
    // every platform.
    std::string relative = file.lexically_relative(pageFolder).generic_string();
    std::ostringstream out;
    // The byte must be unsigned: a negative value is not allowed in isalnum and would index before
    // the hex digits. A space, 0x20, becomes %20.
    for (unsigned char c : relative) {
        if (std::isalnum(c) || std::string("-._~/").find(static_cast<char>(c)) != std::string::npos)
            out << c;
        else
            out << '%' << "0123456789ABCDEF"[c >> 4] << "0123456789ABCDEF"[c & 15];
    }
    return EscapeHtml(out.str());
}

std::string SizeName(const ShotFolder& f) {
    return std::to_string(f.width) + " × " + std::to_string(f.height);
}

}  // namespace

bool WriteShotOverview(const std::vector<ShotFolder>& folders, const fs::path& page,
                       std::string* error) {
    // Made absolute first, so that a bare file name still yields a folder to build links from.
    const fs::path here = fs::absolute(page).parent_path();
    std::vector<std::string> languages, sizes;
    for (const ShotFolder& f : folders) {
        if (std::find(languages.begin(), languages.end(), f.language) == languages.end())
            languages.push_back(f.language);
        if (std::find(sizes.begin(), sizes.end(), f.resolution) == sizes.end())
            sizes.push_back(f.resolution);
    }
    // Returns a pointer into `folders`, or null when the pair was not shot; the first match wins.
    // The cast gives both returns the same type, which the lambda's deduced result needs.
    auto find = [&folders](const std::string& language, const std::string& size) {
        for (const ShotFolder& f : folders)
            if (f.language == language && f.resolution == size)
                return &f;
        return static_cast<const ShotFolder*>(nullptr);
    };
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
            "<title>Store screenshots</title>\n<style>\n"
            "body { font-family: sans-serif; background: #1c1c20; color: #eee; margin: 24px; }\n"
            "a { color: #9cf; } table { border-collapse: collapse; }\n"
            "td, th { border: 1px solid #555; padding: 4px 12px; text-align: center; }\n"
            ".shots { display: flex; flex-wrap: wrap; gap: 12px; margin-bottom: 24px; }\n"
            ".shots figure { margin: 0; } .shots img { height: 320px; display: block; }\n"
            ".shots figcaption { font-size: 12px; text-align: center; }\n"
            "</style></head><body>\n<h1>Store screenshots</h1>\n<table>\n<tr><th></th>";
    for (const std::string& size : sizes)
        html << "<th>" << EscapeHtml(size) << "</th>";
    html << "</tr>\n";
    for (const std::string& language : languages) {
        html << "<tr><th>" << EscapeHtml(language) << "</th>";
        for (const std::string& size : sizes) {
            const ShotFolder* f = find(language, size);
            // The cell is written even without a folder, so the columns stay in line.
            html << "<td>";
            if (f)
                html << "<a href=\"#" << EscapeHtml(language + "_" + size) << "\">"
                     << f->shots.size() << " shots</a>";
            html << "</td>";
        }
        html << "</tr>\n";
    }
    html << "</table>\n";
    for (const std::string& language : languages) {
        html << "<h2>" << EscapeHtml(language) << "</h2>\n";
        for (const std::string& size : sizes) {
            const ShotFolder* f = find(language, size);
            if (!f)
                continue;
            html << "<h3 id=\"" << EscapeHtml(language + "_" + size) << "\">"
                 << EscapeHtml(SizeName(*f)) << "</h3>\n<div class=\"shots\">\n";
            // The pictures are the full files shown 320 pixels high, so lazy loading spares the
            // browser from fetching all of them at once.
            for (const fs::path& shot : f->shots)
                html << "<figure><a href=\"" << Href(fs::absolute(shot), here) << "\"><img src=\""
                     << Href(fs::absolute(shot), here) << "\" loading=\"lazy\" alt=\""
                     << EscapeHtml(shot.filename().string()) << "\"></a><figcaption>"
                     << EscapeHtml(shot.filename().string()) << "</figcaption></figure>\n";
            html << "</div>\n";
        }
    }
    html << "</body></html>\n";
    // Binary mode keeps the line ends as written on every platform.
    std::ofstream file(page, std::ios::binary);
    file << html.str();
    // Closed before the test because closing flushes the buffer; the check below then covers a
    // failed open, a failed write and a failed flush.
    file.close();
    if (!file) {
        if (error)
            *error = "cannot write '" + page.string() + "'";
        return false;
    }
    return true;
}

}  // namespace content
