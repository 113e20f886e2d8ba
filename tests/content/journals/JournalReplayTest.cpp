// Every input journal in docs/journals replays headless on a fresh data folder and leaves the
// store values its header promises, so no journal can stop doing what it says.
//
// A journal's header carries its run and its promises:
//   #   rubblex --headless --data-dir DIR ... --input docs/journals/<name>.txt ...
//   # store: <key> = <value>     written to the fresh store before the run (a prepared player)
//   # expect: <key> = <value>    what the store holds after it
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/tools/Blanks.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"

using platform::Prefs;
namespace fs = std::filesystem;

namespace {

const fs::path JOURNALS = fs::path(RUBBLEX_SOURCE_DIR) / "docs" / "journals";

struct KeyValue {
    std::string key, value;
};

struct JournalHeader {
    std::string run;  // the arguments after "rubblex"
    std::vector<KeyValue> store, expect;
    std::string error;
};

std::string Trim(std::string_view text) {
    return std::string(framework::Trim(text));
}

JournalHeader ReadHeader(const fs::path& file) {
    JournalHeader header;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.starts_with("#"))
            continue;
        std::string text = Trim(line.substr(1));
        for (auto [prefix, list] :
             {std::pair{"store:", &header.store}, std::pair{"expect:", &header.expect}}) {
            if (!text.starts_with(prefix))
                continue;
            std::string pair = text.substr(std::string(prefix).size());
            size_t eq = pair.find('=');
            if (eq == std::string::npos)
                header.error += "line " + std::to_string(number) + ": no '=' in '" + text + "'\n";
            else
                list->push_back({Trim(pair.substr(0, eq)), Trim(pair.substr(eq + 1))});
        }
        if (text.starts_with("rubblex ") && header.run.empty())
            header.run = text.substr(8);
    }
    if (header.run.empty())
        header.error += "no '#   rubblex ...' line with the journal's run\n";
    if (header.expect.empty())
        header.error += "no '# expect: key = value' line: the journal promises nothing\n";
    return header;
}

// The header's run with the scratch folder for DIR, the journal's own path and any picture
// written into the scratch folder.
std::string RunArguments(const std::string& run, const fs::path& journal,
                         const testsupport::ScratchDir& dir, const std::string& data) {
    std::istringstream words(run);
    std::string word, args;
    bool screenshot = false;
    while (words >> word) {
        if (word == "DIR")
            word = data;
        else if (word.starts_with("docs/journals/"))
            word = journal.string();
        else if (screenshot)
            word = dir.File("shot.png");
        screenshot = word == "--screenshot";
        args += word + " ";
    }
    return args;
}

std::string StoredText(const std::string& key) {
    if (!Prefs::HasKey(key))
        return "(none)";
    std::string text = Prefs::GetString(key, "\x01");
    return text == "\x01" ? std::to_string(Prefs::GetInt(key)) : text;
}

std::vector<std::string> JournalNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(JOURNALS, ec))
        if (entry.path().extension() == ".txt")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Journal : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(Journal, ReplaysOnAFreshFolderAndLeavesWhatItsHeaderPromises) {
    const fs::path file = JOURNALS / (GetParam() + ".txt");
    JournalHeader header = ReadHeader(file);
    ASSERT_TRUE(header.error.empty()) << file << ":\n" << header.error;

    platform::Engine engine;  // a run of its own that prepares and reads the store
    testsupport::ScratchDir dir;
    const std::string data = dir.File("data");
    fs::create_directories(data);
    if (!header.store.empty()) {
        ASSERT_TRUE(Prefs::Open(data + "/prefs.db"));
        for (const KeyValue& kv : header.store) {
            bool number =
                !kv.value.empty() && kv.value.find_first_not_of("-0123456789") == std::string::npos;
            if (number)
                Prefs::SetInt(kv.key, std::stoi(kv.value));
            else
                Prefs::SetString(kv.key, kv.value);
        }
        Prefs::Close();
    }
    testsupport::ProgramRun run =
        testsupport::RunProgram(RUBBLEX_EXE, RunArguments(header.run, file, dir, data));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_TRUE(Prefs::Open(data + "/prefs.db"));
    for (const KeyValue& kv : header.expect)
        EXPECT_EQ(StoredText(kv.key), kv.value) << kv.key << " after " << file.filename();
    Prefs::Close();
}

INSTANTIATE_TEST_SUITE_P(Docs, Journal, testing::ValuesIn(JournalNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
