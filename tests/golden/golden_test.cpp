// Golden transcripts: each script in this folder (*.keys) plays whole games through the headless
// harness, and every distinct frame the game presents is written as 30 text rows. The result must
// equal the checked-in transcript (*.txt) byte for byte. DK_GOLDEN_UPDATE=1 rewrites the
// transcripts instead; read the rewrite against the game's texts before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "adventure/game_main.hpp"
#include "platform/headless.hpp"

namespace dk {
namespace {

namespace fs = std::filesystem;
using platform::GameHarness;

// The scripts and transcripts are both looked up in this folder, while the output of a failing run
// is written to the current folder instead.
const fs::path golden_dir = DK_GOLDEN_DIR;

// A screen byte as the file shows it: the four non-ASCII characters of the game's texts in
// UTF-8, anything else unexpected as \xNN so that it stands out.
std::string show_byte(std::uint8_t b) {
    switch (b) {
        case 0x93: return "\u201C";
        case 0x94: return "\u201D";
        case 0x97: return "\u2014";
        case 0xA6: return "\u00A6";
        default: break;
    }
    // Printable ASCII passes through unchanged; any other byte becomes four visible characters, so
    // 0x07 shows as \x07 and 0xFF as \xFF.
    if (b >= 0x20 && b < 0x7F) return std::string(1, static_cast<char>(b));
    static constexpr char hex[] = "0123456789ABCDEF";
    return std::string("\\x") + hex[b >> 4] + hex[b & 0xF];
}

// "NN|text" for each row, trailing blanks dropped; a note when a cell is not white on black.
std::string show_frame(const screen::Frame& frame) {
    std::string out;
    bool other_colours = false;
    for (int r = 1; r <= frame.rows; ++r) {
        std::string row;
        for (int c = 1; c <= screen::screen_columns; ++c) {
            const screen::Cell& cell = frame.at(r, c);
            row += show_byte(cell.ch);
            // Colours are not written out; a single flag per frame records whether any cell
            // differs from 15 on 0, so a colour change shows only as the note line.
            other_colours |= cell.fg != 15 || cell.bg != 0;
        }
        // An all-blank row makes find_last_not_of return npos, and npos + 1 wraps to 0, so the row
        // becomes empty and prints as "NN|".
        row.erase(row.find_last_not_of(' ') + 1);
        // Two-digit row numbers (row 7 gives "07|", row 30 gives "30|") keep the '|' at index 2,
        // which first_difference relies on.
        out += (r < 10 ? "0" : "") + std::to_string(r) + "|" + row + "\n";
    }
    if (other_colours) out += "(some cells are not colour 15 on 0)\n";
    return out;
}

// Reads the quoted argument of a script line: "..." with \b, \r, \e, \\ and \" as escapes.
std::string quoted(const std::string& arg) {
    if (arg.size() < 2 || arg.front() != '"' || arg.back() != '"') throw std::runtime_error("expected \"...\"");
    std::string out;
    // The bounds skip both quotes, and each backslash consumes the character after it.
    for (std::size_t i = 1; i + 1 < arg.size(); ++i) {
        if (arg[i] != '\\') {
            out += arg[i];
            continue;
        }
        switch (arg[++i]) {
            case 'b': out += '\b'; break;
            case 'r': out += '\r'; break;
            case 'e': out += '\x1b'; break;
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            default: throw std::runtime_error("unknown escape");
        }
    }
    return out;
}

// Plays a script and writes its transcript.
class Player {
public:
    std::string play(std::istream& script) {
        std::string line;
        // Line numbers count blank lines and # comments too, so they match the script file.
        for (int number = 1; std::getline(script, line); ++number) {
            if (line.empty() || line[0] == '#') continue;
            // step_ is set before the step runs, so record(), called on the program thread during
            // the step, labels each frame with the script line that caused it.
            step_ = "line " + std::to_string(number) + ": " + line;
            try {
                run(line);
            } catch (const std::exception& e) {
                throw std::runtime_error(step_ + ": " + e.what());
            }
            // Title, message-box and end changes are checked only between steps, so they appear
            // after the frames of the step that caused them.
            note_changes();
        }
        if (game_ && !game_->ended()) out_ << "=== the game still runs\n";
        return out_.str();
    }

private:
    void run(const std::string& line) {
        const auto space = line.find(' ');
        const std::string verb = line.substr(0, space);
        const std::string arg = space == std::string::npos ? "" : line.substr(space + 1);
        // "start" is the only verb allowed before a game exists; every other verb needs game_.
        if (verb == "start") return start();
        if (!game_) throw std::runtime_error("no game started");
        if (verb == "press") return game_->press(quoted(arg));
        if (verb == "type") return game_->type_line(quoted(arg));
        if (verb == "advance") return game_->advance(std::stod(arg));
        if (verb == "jump") return game_->jump(std::stod(arg));
        if (verb == "close") return game_->close_window();
        // Each whitespace-separated word is typed as its own line: "walk N E" types "N", then "E".
        if (verb == "walk") {
            std::istringstream words(arg);
            for (std::string word; words >> word;) game_->type_line(word);
            return;
        }
        throw std::runtime_error("unknown step");
    }

    void start() {
        if (game_ && !game_->ended()) out_ << "=== the game still runs\n";
        // The old harness is destroyed before the per-game state is cleared; frames_ is never
        // reset, so frame numbers keep counting across games in one transcript.
        game_.reset();
        last_frame_.reset();
        title_.clear();
        boxes_ = 0;
        end_noted_ = false;
        out_ << "=== a new game\n";
        // The callback hands every presented frame to record().
        game_ = std::make_unique<GameHarness>(adventure::game_main, 10 * 3600.0,
                                              [this](const screen::Frame& f) { record(f); });
    }

    // On the program thread, while the script waits for its turn.
    void record(const screen::Frame& frame) {
        // Only the immediately previous frame is compared, so the sequence A, B, A records three
        // frames.
        if (last_frame_ && *last_frame_ == frame) return;
        last_frame_ = frame;
        out_ << "--- frame " << ++frames_ << " (" << step_ << ")\n" << show_frame(frame);
    }

    void note_changes() {
        platform::HeadlessHost& host = game_->host();
        // A title is written only when it changes; boxes_ indexes the next unreported box, so each
        // box appears exactly once.
        if (host.title != title_) out_ << "title: " << (title_ = host.title) << "\n";
        for (; boxes_ < host.message_boxes.size(); ++boxes_) {
            out_ << "message box: " << host.message_boxes[boxes_].title << " / " << host.message_boxes[boxes_].text << "\n";
        }
        // end_noted_ keeps the end line to one per game, even when later steps run after the end.
        if (game_->ended() && !end_noted_) {
            end_noted_ = true;
            out_ << "=== the game ended with exit code " << game_->exit_code().value_or(-1) << " (" << step_ << ")\n";
        }
    }

    std::optional<screen::Frame> last_frame_;
    std::string step_;
    std::string title_;
    std::size_t boxes_ = 0;
    int frames_ = 0;
    bool end_noted_ = false;
    std::ostringstream out_;
    std::unique_ptr<GameHarness> game_;  // last, so it ends before what record() writes to
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::size_t code_points(std::string_view s) {
    // Bytes of the form 10xxxxxx are UTF-8 continuation bytes, so skipping them counts characters:
    // a curly open quote followed by "a" is 4 bytes but 2 code points.
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Where two transcripts first differ: the frame, row and column, and both rows.
std::string first_difference(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> want = lines_of(expected), got = lines_of(actual);
    std::size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    // An empty string means the transcripts are equal; a longer transcript differs where the
    // shorter one ends.
    if (i == want.size() && i == got.size()) return "";
    const std::string w = i < want.size() ? want[i] : "(end of transcript)";
    const std::string g = i < got.size() ? got[i] : "(end of transcript)";
    std::string where = "line " + std::to_string(i + 1);
    // The search runs backwards from the differing line itself to the nearest frame header;
    // substr(4) drops "--- ", leaving "frame N (line ...)".
    for (std::size_t j = std::min(i + 1, want.size()); j-- > 0;) {
        if (want[j].starts_with("--- frame")) {
            where += ", " + want[j].substr(4);
            break;
        }
    }
    // Columns are reported only when both lines are row lines; at is the length of the common byte
    // prefix. For example, "05|AB" against "05|AC" gives at = 4, one code point before it in the
    // row text, so column 2.
    if (w.size() > 3 && g.size() > 3 && w[2] == '|' && g[2] == '|') {
        std::size_t at = 0;
        while (at < w.size() && at < g.size() && w[at] == g[at]) ++at;
        where += ", row " + w.substr(0, 2) + ", column " + std::to_string(code_points(w.substr(3, std::max<std::size_t>(at, 3) - 3)) + 1);
    }
    return where + "\n  expected: " + w + "\n  actual:   " + g;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> scripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(golden_dir)) {
        if (entry.path().extension() == ".keys") names.push_back(entry.path().stem().string());
    }
    // Sorting gives a stable test order, because directory_iterator order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, TranscriptMatches) {
    const fs::path script = golden_dir / (GetParam() + ".keys");
    const fs::path transcript = golden_dir / (GetParam() + ".txt");
    std::ifstream in(script);
    ASSERT_TRUE(in) << script;
    // The header is part of the compared text, so it is also written into every rewritten
    // transcript.
    const std::string header = "# Every distinct frame that " + script.filename().string() +
                               " shows, row by row (NN|text). Rewrite: DK_GOLDEN_UPDATE=1.\n";
    const std::string actual = header + Player().play(in);

    const char* update = std::getenv("DK_GOLDEN_UPDATE");
    // In update mode the transcript is overwritten and the test is skipped without any comparison,
    // so an update run can never fail on a difference.
    if (update && std::string(update) == "1") {
        std::ofstream(transcript, std::ios::binary) << actual;
        GTEST_SKIP() << "rewrote " << transcript;
    }
    const std::string difference = first_difference(read_file(transcript), actual);
    if (!difference.empty()) {
        // The relative path puts the full actual output in the test's working folder, next to
        // nothing it could overwrite in the golden folder.
        const fs::path actual_path = fs::path(GetParam() + ".actual.txt");
        std::ofstream(actual_path, std::ios::binary) << actual;
        FAIL() << transcript.filename().string() << " differs at " << difference << "\n  (whole output in "
               << fs::absolute(actual_path).string() << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, Golden, testing::ValuesIn(scripts()),
                         [](const testing::TestParamInfo<std::string>& script) {
                             std::string name = script.param;
                             // gtest test names allow only letters, digits and underscores, so a
                             // script named "long-walk" runs as "long_walk".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace dk
