// Message boxes: no text may reach a shell, a failed dialog is never read as an answer, the
// programs are never taken from the current folder, and a stop ends the box on show.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/message_box.hpp"
#include "platform/process.hpp"

namespace dk::platform {
namespace {

namespace fs = std::filesystem;
using screen::MessageBoxKind;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A scratch folder with fake dialog programs. Each records its arguments (NUL-separated) in
// NAME.argv and its standard input in NAME.stdin, then runs a last shell command.
class FakeDialog : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("dk_dialog_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string make_program(const std::string& name, const std::string& last = "exit 0",
                             const std::string& interpreter = "/bin/sh") const {
        const fs::path path = dir / name, record = dir / fs::path(name).filename();
        std::ofstream(path) << "#!" << interpreter << "\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '"
                            << record.string() << ".argv'\n[ -t 0 ] || cat > '" << record.string() << ".stdin'\n"
                            << last << "\n";
        fs::permissions(path, fs::perms::owner_all);
        return path.string();
    }
    bool ran(const std::string& name) const { return fs::exists(dir / (name + ".argv")); }
    std::vector<std::string> recorded_argv(const std::string& name) const {
        std::ifstream in(dir / (name + ".argv"), std::ios::binary);
        const std::string all{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::string> args;
        for (std::size_t at = 0; at < all.size();) {
            const std::size_t end = all.find('\0', at);
            args.push_back(all.substr(at, end - at));
            at = end + 1;
        }
        return args;
    }
    std::string recorded_stdin(const std::string& name) const {
        std::ifstream in(dir / (name + ".stdin"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string hostile_text() const {
        const std::string x = (dir / "x").string(), y = (dir / "y").string();
        return "Line: 1 $(touch " + x + ") `touch " + y + "` 'single' \"double\"; touch " + x + "\n<b>&amp;</b>";
    }
    std::string absent(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST_F(FakeDialog, ZenityGetsTheTextAsOneArgumentAndRunsNothing) {
    const std::string text = hostile_text(), title = "Unhandled Error #5 - $(touch " + (dir / "x").string() + ")";
    MessageBoxes boxes({make_program("zenity"), absent("xmessage")});
    EXPECT_TRUE(boxes.show(MessageBoxKind::yes_no, title, text));
    EXPECT_EQ(recorded_argv("zenity"),
              (std::vector<std::string>{"--question", "--no-markup", "--title=" + title, "--text=" + text}));
    EXPECT_FALSE(fs::exists(dir / "x"));
    EXPECT_FALSE(fs::exists(dir / "y"));

    EXPECT_TRUE(boxes.show(MessageBoxKind::ok, "Critical Error", text));
    EXPECT_EQ(recorded_argv("zenity").at(0), "--error");
}

// zenity's answers arrive as the statuses it is told to use; any other end (1 when it cannot open
// the display, an error status, a signal, a failed start) is a failure and xmessage shows the box.
TEST_F(FakeDialog, ZenityAnswersAreToldFromFailures) {
    struct Case {
        MessageBoxKind kind;
        std::string last;
        std::optional<bool> answer;  // nothing: zenity failed, so xmessage (answering Yes) is asked
        std::string interpreter = "/bin/sh";
    };
    const Case cases[] = {
        {MessageBoxKind::yes_no, "exit \"$ZENITY_OK\"", true},
        {MessageBoxKind::yes_no, "exit \"$ZENITY_CANCEL\"", false},
        {MessageBoxKind::yes_no, "exit \"$ZENITY_ESC\"", false},
        {MessageBoxKind::ok, "exit \"$ZENITY_ESC\"", true},
        {MessageBoxKind::yes_no, "exit 1", std::nullopt},
        {MessageBoxKind::yes_no, "exit 5", std::nullopt},
        {MessageBoxKind::yes_no, "exit 255", std::nullopt},
        {MessageBoxKind::ok, "exit 1", std::nullopt},
        {MessageBoxKind::yes_no, "kill -9 $$", std::nullopt},
        {MessageBoxKind::yes_no, "exit 0", std::nullopt, "/nonexistent/interpreter"},
    };
    for (const Case& c : cases) {
        fs::remove(dir / "xmessage.argv");
        MessageBoxes boxes({make_program("zenity", c.last, c.interpreter), make_program("xmessage")});
        EXPECT_EQ(boxes.show(c.kind, "t", "m"), c.answer.value_or(true)) << c.last;
        EXPECT_EQ(ran("xmessage"), !c.answer) << c.last;
    }
}

TEST_F(FakeDialog, XmessageTakesTheTextOnStandardInput) {
    const std::string text = hostile_text();
    MessageBoxes boxes({absent("zenity"), make_program("xmessage", "exit 20")});
    EXPECT_FALSE(boxes.show(MessageBoxKind::yes_no, "-title", text));
    EXPECT_EQ(recorded_argv("xmessage"), (std::vector<std::string>{"-center", "-title", "-title", "-buttons",
                                                                   "Yes:0,No:20", "-default", "Yes", "-file", "-"}));
    EXPECT_EQ(recorded_stdin("xmessage"), text);
    EXPECT_FALSE(fs::exists(dir / "x"));
}

TEST_F(FakeDialog, WhenNoDialogShowsTheReportGoesToStandardErrorAndTheAnswerIsYes) {
    for (const std::string& xmessage : {absent("xmessage"), make_program("xmessage", "exit 1")}) {
        MessageBoxes boxes({absent("zenity"), xmessage});
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(boxes.show(MessageBoxKind::yes_no, "Title", "Text"));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Title: Text\n") << xmessage;
    }
}

// The real zenity exits with 1 when it cannot open the display, as it does for No.
TEST_F(FakeDialog, RealZenityWithoutADisplayFallsBackToXmessage) {
    const char* path = std::getenv("PATH");
    const std::optional<std::string> zenity = find_program("zenity", path ? path : "");
    if (!zenity) GTEST_SKIP() << "zenity is not installed";
    const ScopedEnv display("DISPLAY", ":987654"), wayland("WAYLAND_DISPLAY", "dk-absent-wayland");
    MessageBoxes boxes({*zenity, make_program("xmessage", "exit 20")});
    EXPECT_FALSE(boxes.show(MessageBoxKind::yes_no, "t", "m"));
    EXPECT_TRUE(ran("xmessage"));
}

TEST_F(FakeDialog, ProgramsAreFoundOnlyInAbsolutePathEntries) {
    const std::string bin = (dir / "bin").string();
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "sub");
    make_program("dk-dialog");
    make_program("sub/dk-dialog");
    make_program("bin/dk-dialog");
    std::ofstream(dir / "dk-plain") << "not a program\n";
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    struct Case {
        std::string path;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"", std::nullopt},          {":", std::nullopt},         {".", std::nullopt},
        {"sub", std::nullopt},       {"::sub:.:", std::nullopt},  {"/nonexistent", std::nullopt},
        {".:" + bin, bin + "/dk-dialog"}, {bin + "/", bin + "//dk-dialog"}, {dir.string(), (dir / "dk-dialog").string()},
    };
    for (const Case& c : cases) EXPECT_EQ(find_program("dk-dialog", c.path), c.found) << '"' << c.path << '"';
    EXPECT_EQ(find_program("dk-plain", dir.string()), std::nullopt);  // not executable
    EXPECT_EQ(find_program("./dk-dialog", ""), "./dk-dialog");       // a path is taken as given

    // The default names, with the fakes only in the current folder and a relative entry.
    make_program("zenity");
    make_program("xmessage");
    {
        const ScopedEnv path(("PATH"), ":.:sub");
        MessageBoxes boxes;
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(boxes.show(MessageBoxKind::yes_no, "Title", "Text"));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Title: Text\n");
    }
    fs::current_path(before);
    EXPECT_FALSE(ran("zenity"));
    EXPECT_FALSE(ran("xmessage"));
}

// True while the process runs; a zombie that waits for a reaper is not running.
bool running(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all;
    std::getline(stat, all);
    const std::size_t close = all.rfind(')');
    return close != std::string::npos && close + 2 < all.size() && all[close + 2] != 'Z';
}

// A stop (window closed, Alt+F4, Ctrl+Break) ends the box on show, with No, and every later box
// too; nothing falls back to xmessage. The dialog's whole process group ends, however the dialog
// is written: one that starts its program as a child and ignores SIGTERM gets SIGKILL.
TEST_F(FakeDialog, StopEndsTheDialogOnShowAndRefusesLaterOnes) {
    const std::string pids = (dir / "pids").string();
    const std::string scripts[] = {
        "echo $$ > '" + pids + ".new'\nmv '" + pids + ".new' '" + pids + "'\nexec sleep 60",
        "trap '' TERM\nsleep 60 &\necho $$ $! > '" + pids + ".new'\nmv '" + pids + ".new' '" + pids + "'\nwait",
    };
    for (const std::string& script : scripts) {
        fs::remove(pids);
        MessageBoxes boxes({make_program("zenity", script), make_program("xmessage")});
        auto answer = std::async(std::launch::async, [&] { return boxes.show(MessageBoxKind::ok, "t", "m"); });
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(pids)) {
            if (std::chrono::steady_clock::now() > give_up) {
                boxes.stop();
                FAIL() << "the fake dialog never started";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::vector<pid_t> started;
        std::ifstream in(pids);
        for (pid_t pid = 0; in >> pid;) started.push_back(pid);
        ASSERT_FALSE(started.empty());
        boxes.stop();
        ASSERT_EQ(answer.wait_for(std::chrono::seconds(30)), std::future_status::ready) << script << ": still shown";
        EXPECT_FALSE(answer.get()) << script;
        for (const pid_t pid : started) {  // SIGKILL is sent, not yet carried out, when stop() returns
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (running(pid) && std::chrono::steady_clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_FALSE(running(pid)) << script << ": process " << pid;
        }
        EXPECT_FALSE(boxes.show(MessageBoxKind::yes_no, "t", "m"));
        EXPECT_FALSE(ran("xmessage"));
    }
}

// A report that no dialog can show goes to standard error; nobody reading it must not end the
// program, once it is set up as a window program is.
TEST_F(FakeDialog, AReportToAPipeNobodyReadsIsDropped) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ::close(fds[0]);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(fds[1], STDERR_FILENO);
        prepare_process();
        MessageBoxes boxes({absent("zenity"), absent("xmessage")});
        ::_exit(boxes.show(MessageBoxKind::yes_no, "Title", "Text") ? 0 : 1);
    }
    ::close(fds[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "ended by signal " << WTERMSIG(status);
}

}  // namespace
}  // namespace dk::platform
