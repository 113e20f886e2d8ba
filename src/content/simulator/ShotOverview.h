#pragma once
// The overview page beside the contact sheets: every shot by language and size, each linking to
// its file, with the count of each folder in a table at the top.
#include <filesystem>
#include <string>
#include <vector>

#include "content/simulator/ShotTree.h"

namespace content {

// Writes `page` (an HTML file; links relative to its folder). False, with the reason in
// `error`, when the file cannot be written.
bool WriteShotOverview(const std::vector<ShotFolder>& folders, const std::filesystem::path& page,
                       std::string* error = nullptr);

// `text` with the characters HTML gives a meaning (& < > " ') written as references.
std::string EscapeHtml(const std::string& text);

}  // namespace content
