// Screen-test harness: pseudo-terminal, child process and libvterm.
#include "harness.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/utf8.h"

// Declared here so the constructor can walk the parent's environment when it builds the child's.
extern char** environ;

#ifndef QUILLANE_BINARY
// The program run when SessionOptions::binary is empty; a build can define its own path instead.
#define QUILLANE_BINARY "build/quillane"
#endif

int harnessBell(void* user) {
  ++static_cast<ScreenSession*>(user)->bells_;
  return 1;
}

namespace {

using Clock = std::chrono::steady_clock;

// Only the bell is hooked; every other callback stays null, so libvterm keeps the screen state
// itself.
VTermScreenCallbacks screenCallbacks() {
  VTermScreenCallbacks callbacks{};
  callbacks.bell = harnessBell;
  return callbacks;
}

const VTermScreenCallbacks ScreenCallbacks = screenCallbacks();

// Every wait deadline starts from five seconds, scaled; with a scale of 10.0 it becomes 50000 ms.
int baseTimeoutMs() { return static_cast<int>(5000 * ScreenSession::timeScale()); }

}  // namespace

// Drops trailing spaces only, leaving leading ones. "ab  " gives "ab", and an all-space or empty
// text gives "" because npos maps to length 0.
std::string trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// Pads with spaces up to `width`; longer text is returned whole, never cut.
std::string padded(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

// Starts from a row of spaces and writes each piece at its column, so a later piece overwrites an
// earlier one where they overlap.
std::string placed(std::initializer_list<std::pair<int, std::string_view>> pieces, std::size_t width) {
  std::string row(width, ' ');
  for (const auto& [column, text] : pieces) row.replace(static_cast<std::size_t>(column), text.size(), text);
  return row;
}

// Splits text into the units one key press sends, so `type` can press them one at a time. "\x1b[A"
// is three bytes, since 'A' (0x41) is a final byte. "\x1b[2~" is four, since '2' is not and '~'
// is. "\x1bOP" is three, ESC with any other byte is two, and a UTF-8 lead byte takes its
// continuation bytes.
std::vector<std::string> splitKeys(std::string_view text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    // An ESC that is the text's last byte stays a key of one byte.
    if (byte == 0x1b && at + 1 < text.size()) {
      const char next = text[at + 1];
      if (next == '[') {
        // CSI: parameters and intermediates up to a final byte.
        length = 2;
        while (at + length < text.size()) {
          const auto c = static_cast<unsigned char>(text[at + length]);
          ++length;
          // The final byte is counted before the loop stops; an unfinished sequence runs to the
          // end of the text.
          if (c >= 0x40 && c <= 0x7e) break;
        }
      } else {
        // SS3 and its key, or Alt with a key: ESC and one more byte.
        length = next == 'O' && at + 2 < text.size() ? 3 : 2;
      }
    } else if (byte >= 0xc0) {
      while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xc0) == 0x80) ++length;
    }
    out.emplace_back(text.substr(at, length));
    at += length;
  }
  return out;
}

namespace {

// The job-control shell's part while the job runs, as bash does it: when
// the job stops, the shell takes the terminal back; the test's commands are
// fg ('f': the terminal to the job, then SIGCONT), bg ('b': SIGCONT only) and
// kill %1 ('k': SIGTERM, then SIGCONT). Returns when the job has ended,
// leaving its status to be collected.
void runJobShell(pid_t job, int terminal, int commands) {
  // Otherwise tcsetpgrp from a process that is not in the terminal's foreground group would stop
  // this shell process.
  signal(SIGTTOU, SIG_IGN);  // taking the terminal back from the background
  // Returns true while the job lives, whether running or stopped. WNOWAIT only peeks, so an exit
  // status is left for the waitpid after the loop. It returns false once the job has ended or
  // waitid fails.
  const auto followJob = [&] {
    siginfo_t info = {};
    if (waitid(P_PID, static_cast<id_t>(job), &info, WEXITED | WSTOPPED | WNOHANG | WNOWAIT) != 0) return false;
    // With WNOHANG and no change to report, si_pid stays 0: the job is still running.
    if (info.si_pid != job) return true;
    if (info.si_code == CLD_STOPPED || info.si_code == CLD_TRAPPED) {
      // Consumes the stop report so the next peek doesn't see the same stop again and retake the
      // terminal.
      waitid(P_PID, static_cast<id_t>(job), &info, WSTOPPED | WNOHANG);  // taken: reported once
      tcsetpgrp(terminal, getpgrp());
      return true;
    }
    return false;  // ended
  };
  while (followJob()) {
    struct pollfd command = {commands, POLLIN, 0};
    // A 5 ms timeout keeps the job's state checked even with no commands. Once `commands` is -1,
    // poll ignores that entry and only times out.
    if (poll(&command, 1, 5) <= 0) continue;
    char c = 0;
    if (read(commands, &c, 1) != 1) {
      commands = -1;  // the test is gone: only the job's end matters now
      continue;
    }
    // Checked again before acting, so a stop that arrived with the command is handled first, and
    // an ended job gets no signals.
    if (!followJob()) return;  // a stop that came first is seen first
    if (c == 'f') tcsetpgrp(terminal, job);
    if (c == 'k') kill(-job, SIGTERM);
    // Sent after every command, 'b' included. It goes to the whole process group, as `-job` names
    // it.
    kill(-job, SIGCONT);
  }
}

// Any non-empty QUILLANE_SANITIZED makes every wait ten times longer.
double initialTimeScale() {
  const char* sanitized = std::getenv("QUILLANE_SANITIZED");
  return sanitized && *sanitized ? 10.0 : 1.0;
}

// Shared by all sessions; setTimeScale affects only deadlines computed after the call.
double waitScale = initialTimeScale();

}  // namespace

double ScreenSession::timeScale() { return waitScale; }

void ScreenSession::setTimeScale(double scale) { waitScale = scale; }

ScreenSession::ScreenSession(const SessionOptions& options)
    : backgroundColour_(options.backgroundColour), rows_(options.rows), columns_(options.columns) {
  struct winsize size = {};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
  // Kept for terminalModesAsAtStart, which compares the terminal's later modes with these.
  tcgetattr(slave_, &startModes_);
  // Keeps the child from inheriting the master side of the terminal.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  // Non-blocking, so pump's reads and send's writes return at once instead of hanging.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");

  // Environment: the terminal type libvterm draws right, no size variables.
  std::vector<std::string> environment;
  // Inherited variables are dropped when they are in the list below or the test sets them itself.
  // That way each test variable appears once, with the test's value.
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name == "TERM" || name == "LINES" || name == "COLUMNS" || name == "LC_ALL" || name == "QUILLANE_AUDIO_DEVICE" ||
        name == "NO_COLOR" || name == "QUILLANE_OPTIONS" || name == "COLORFGBG")
      continue;
    bool replaced = false;
    for (const auto& [key, value] : options.environment) replaced = replaced || key == name;
    if (!replaced) environment.push_back(entry);
  }
  bool termGiven = false;
  bool localeGiven = false;
  for (const auto& [key, value] : options.environment) {
    termGiven = termGiven || key == "TERM";
    localeGiven = localeGiven || key == "LC_ALL";
  }
  // Applied only when the test gives no TERM of its own.
  if (!termGiven) environment.push_back("TERM=tmux-256color");
  // The first of two is the one the program reads: a test's own locale
  // stands alone.
  if (!localeGiven) environment.push_back("LC_ALL=C.UTF-8");
  if (!options.audioDevice.empty()) environment.push_back("QUILLANE_AUDIO_DEVICE=" + options.audioDevice);
  for (const auto& [key, value] : options.environment) environment.push_back(key + "=" + value);

  // The binary path is also argv[0] unless argv0 overrides it; argv0 changes only what the program
  // sees, not what execve runs.
  const std::string binary = options.binary.empty() ? QUILLANE_BINARY : options.binary;
  std::vector<std::string> args;
  args.push_back(options.argv0.empty() ? binary : options.argv0);
  for (const std::string& a : options.args) args.push_back(a);

  std::vector<char*> argv;
  // The pointers go into `args` and `environment`, which must not change before execve.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  int pidPipe[2];
  // Carries the job's pid from the shell process back to the test when `asJob` is set.
  if (pipe2(pidPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  int jobControl[2] = {-1, -1};
  // A socket, not a pipe: a command to a shell that is gone must not end
  // the test with SIGPIPE.
  if (options.asJob && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, jobControl) != 0)
    throw std::runtime_error("socketpair failed");
  reapPid_ = fork();
  if (reapPid_ < 0) throw std::runtime_error("fork failed");
  if (reapPid_ == 0) {
    // A new session with the terminal as its controlling terminal, so job control and hangups act
    // on this child.
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    if (options.asJob) {
      // The shell's part: the program in its own foreground process group,
      // and our exit mirrors its end.
      const pid_t job = fork();
      if (job > 0) {
        setpgid(job, job);
        (void)!write(pidPipe[1], &job, sizeof job);
        runJobShell(job, slave_, jobControl[0]);
        int status = 0;
        // Retried on EINTR; runJobShell left the exit status uncollected for this call.
        while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
        }
        // Dies of the same signal as the job, so the test's wait4 on `reapPid_` reports the job's
        // own end.
        if (WIFSIGNALED(status)) {
          signal(WTERMSIG(status), SIG_DFL);
          kill(getpid(), WTERMSIG(status));
        }
        // 127 is used for any end that is neither a normal exit nor a signal.
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
      }
      // The job takes its own group and the terminal's foreground. SIGTTOU is ignored only around
      // tcsetpgrp, since calling it from a background group would otherwise stop the job.
      setpgid(0, 0);
      signal(SIGTTOU, SIG_IGN);
      tcsetpgrp(slave_, getpid());
      signal(SIGTTOU, SIG_DFL);
    }
    // With /dev/null as standard input, the program's reads find end of input at once.
    if (options.inputAtEnd) {
      const int null = open("/dev/null", O_RDONLY);
      dup2(null, 0);
    } else {
      dup2(slave_, 0);
    }
    dup2(slave_, 1);
    // Standard output goes to a pipe instead of the terminal. Both pipe descriptors are closed
    // here, so only fd 1 refers to it.
    if (options.outputToPipe) {
      int output[2];
      if (pipe(output) == 0) {
        dup2(output[1], 1);
        close(output[0]);
        close(output[1]);
      }
    }
    // Standard error goes to the pipe that pump collects into `errorText_`, unless the test wants
    // it on the screen.
    dup2(options.errorToTerminal ? slave_ : errorPipe[1], 2);
    // The copies on 0–2 keep the terminal open; the original descriptor isn't needed after execve.
    if (slave_ > 2) close(slave_);
    execve(binary.c_str(), argv.data(), envp.data());
    // Reached only when execve fails.
    _exit(127);
  }
  // Closing the write ends here leaves the children as their only writers.
  close(errorPipe[1]);
  close(pidPipe[1]);
  if (jobControl[0] >= 0) close(jobControl[0]);
  jobControl_ = jobControl[1];
  pid_ = reapPid_;
  // Blocks until the shell process has written the job's pid, so every later kill and /proc read
  // targets the program rather than the shell.
  if (options.asJob && read(pidPipe[0], &pid_, sizeof pid_) != sizeof pid_) throw std::runtime_error("no job");
  close(pidPipe[0]);
  errorFd_ = errorPipe[0];
  fcntl(errorFd_, F_SETFL, fcntl(errorFd_, F_GETFL) | O_NONBLOCK);

  // The emulator matches the pseudo-terminal's size and draws into an alternate screen when the
  // program switches to it.
  vt_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(screen_, &ScreenCallbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

// A session still running is killed, job and shell both, then collected with a blocking wait so no
// zombie is left.
ScreenSession::~ScreenSession() {
  if (pid_ > 0 && !exited_) {
    kill(pid_, SIGKILL);
    if (reapPid_ != pid_) kill(reapPid_, SIGKILL);
    reap(true);
  }
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
  if (jobControl_ >= 0) close(jobControl_);
  if (errorFd_ >= 0) close(errorFd_);
  if (vt_) vterm_free(vt_);
}

// Moves whatever the program wrote into the emulator. Returns whether
// anything arrived within `timeoutMs`.
bool ScreenSession::pump(int timeoutMs) {
  bool any = false;
  struct pollfd fds[2] = {{master_, POLLIN, 0}, {errorFd_, POLLIN, 0}};
  int wait = timeoutMs;
  // The first poll may wait `timeoutMs`; after any data `wait` is 0, so the loop drains only what
  // is already there and then returns.
  while (poll(fds, 2, wait) > 0) {
    if (fds[1].revents & POLLIN) {
      char buffer[4096];
      const ssize_t n = read(errorFd_, buffer, sizeof buffer);
      if (n > 0) errorText_.append(buffer, static_cast<std::size_t>(n));
    }
    // Only standard error was ready: keep draining without waiting. Neither was ready: stop.
    if (!(fds[0].revents & POLLIN)) {
      if (!(fds[1].revents & POLLIN)) break;
      wait = 0;
      continue;
    }
    char buffer[8192];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    // 0 or an error, such as after the program has closed the terminal, ends this pump.
    if (n <= 0) break;
    any = true;
    bytesReceived_ += n;
    received_.append(buffer, static_cast<std::size_t>(n));
    vterm_input_write(vt_, buffer, static_cast<std::size_t>(n));
    // What a terminal answers goes back to the program: the background
    // colour where the session has one, then the emulator's answers.
    const std::string_view chunk(buffer, static_cast<std::size_t>(n));
    // Answers an OSC 11 background query with the session's colour when one is set. A query split
    // across two reads is not matched.
    if (!backgroundColour_.empty() && chunk.find("\x1b]11;?") != std::string_view::npos) {
      const std::string answer = "\x1b]11;" + backgroundColour_ + "\x1b\\";
      (void)!write(master_, answer.data(), answer.size());
    }
    char answers[256];
    // libvterm queues replies to queries such as a cursor position report; they are written back
    // as the terminal's answer.
    for (std::size_t got; (got = vterm_output_read(vt_, answers, sizeof answers)) > 0;)
      (void)!write(master_, answers, got);
    wait = 0;
  }
  return any;
}

// /proc/<pid>/syscall starts with the syscall number and the first argument in hex. A running
// process shows only "running", so the second read fails and this returns false.
bool ScreenSession::childBlockedInRead() const {
  std::ifstream file("/proc/" + std::to_string(pid_) + "/syscall");
  std::string number, firstArgument;
  if (!(file >> number >> firstArgument)) return false;
  // read(0, ...): the number of read differs between architectures.
  return number == std::to_string(SYS_read) && firstArgument == "0x0";
}

// Bytes still unread on the slave side mean the program has keys waiting that it hasn't taken yet.
bool ScreenSession::inputPending() const {
  struct pollfd fd = {slave_, POLLIN, 0};
  return poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN);
}

// Collects `reapPid_` and records its resource usage; after the first success `exited_` stops any
// further wait.
void ScreenSession::reap(bool block) {
  if (exited_ || pid_ <= 0) return;
  int status = 0;
  const pid_t r = wait4(reapPid_, &status, block ? 0 : WNOHANG, &usage_);
  if (r != reapPid_) return;
  exited_ = true;
  if (WIFEXITED(status)) exitStatus_ = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) termSignal_ = WTERMSIG(status);
}

bool ScreenSession::running() {
  reap(false);
  return !exited_;
}

// Idle means ended, or blocked reading standard input with no keys pending. The check is repeated
// after a drain so output written just before the block is in the emulator. Returns false when the
// deadline passes first.
bool ScreenSession::waitIdle() {
  const auto deadline = Clock::now() + std::chrono::milliseconds(baseTimeoutMs());
  while (Clock::now() < deadline) {
    pump(0);
    if (!running()) {
      pump(0);
      return true;
    }
    if (!inputPending() && childBlockedInRead()) {
      // Blocked with nothing to read, it cannot write any more: take the rest.
      pump(0);
      if (!inputPending() && childBlockedInRead()) return true;
    }
    pump(1);
  }
  return false;
}

// `master_` is non-blocking, so writes can be partial or fail when the terminal's input is full.
// Pumping then drains output that could hold the program back from reading.
void ScreenSession::send(std::string_view keys) {
  std::size_t done = 0;
  while (done < keys.size()) {
    const ssize_t n = write(master_, keys.data() + done, keys.size() - done);
    if (n > 0)
      done += static_cast<std::size_t>(n);
    else
      pump(1);
  }
}

// One write for all of `keys`, then wait until the program has handled them; false if it never
// went idle.
bool ScreenSession::press(std::string_view keys) {
  send(keys);
  return waitIdle();
}

// Each key is sent and waited on alone, so the program never sees two keys in one read.
bool ScreenSession::type(std::string_view text) {
  for (const std::string& key : splitKeys(text))
    if (!press(key)) return false;
  return true;
}

bool ScreenSession::type(std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys)
    if (!press(key)) return false;
  return true;
}

bool ScreenSession::waitForText(int row, int column, std::string_view expected) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(baseTimeoutMs());
  do {
    pump(0);
    if (text(row, column, static_cast<int>(expected.size())) == expected) return true;
    pump(5);
  } while (Clock::now() < deadline);
  return false;
}

// A cell libvterm can't give back yields a default ScreenCell; an empty cell reads as one space.
ScreenCell ScreenSession::cell(int row, int column) const {
  VTermScreenCell c;
  ScreenCell out;
  if (!vterm_screen_get_cell(screen_, VTermPos{row, column}, &c)) return out;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i]; ++i) appendUtf8(out.text, c.chars[i]);
  if (out.text.empty()) out.text = " ";
  out.bold = c.attrs.bold;
  out.reverse = c.attrs.reverse;
  out.blink = c.attrs.blink;
  out.defaultForeground = VTERM_COLOR_IS_DEFAULT_FG(&c.fg);
  out.defaultBackground = VTERM_COLOR_IS_DEFAULT_BG(&c.bg);
  if (!out.defaultForeground) {
    VTermColor rgb = c.fg;
    // The palette index is kept for indexed colours before the conversion overwrites `rgb` with
    // its RGB value.
    if (VTERM_COLOR_IS_INDEXED(&rgb)) out.foreground = rgb.indexed.idx;
    vterm_screen_convert_color_to_rgb(screen_, &rgb);
    out.red = rgb.rgb.red;
    out.green = rgb.rgb.green;
    out.blue = rgb.rgb.blue;
  }
  if (!out.defaultBackground && VTERM_COLOR_IS_INDEXED(&c.bg)) out.background = c.bg.indexed.idx;
  return out;
}

// A negative length means to the end of the row; a run past the last column is cut there.
std::string ScreenSession::text(int row, int column, int length) const {
  if (length < 0) length = columns_ - column;
  std::string out;
  for (int c = column; c < column + length && c < columns_; ++c) out += cell(row, c).text;
  return out;
}

std::string ScreenSession::trimmedText(int row, int column, int length) const {
  return trimmed(text(row, column, length));
}

bool ScreenSession::reverseRun(int row, int column, int length) const {
  for (int c = column; c < column + length; ++c)
    if (!cell(row, c).reverse) return false;
  return true;
}

bool ScreenSession::boldRun(int row, int column, int length) const {
  for (int c = column; c < column + length; ++c)
    if (!cell(row, c).bold) return false;
  return true;
}

bool ScreenSession::plainRun(int row, int column, int length) const {
  for (int c = column; c < column + length; ++c)
    if (cell(row, c).reverse || cell(row, c).bold) return false;
  return true;
}

bool ScreenSession::plainScreen() const {
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      const ScreenCell c = cell(row, column);
      if (c.reverse || c.bold || c.blink) return false;
    }
  return true;
}

// Row numbers are padded to two characters, e.g. " 5|...|", and bars mark where trailing spaces
// end.
std::string ScreenSession::screenDump() const {
  std::ostringstream out;
  for (int r = 0; r < rows_; ++r) out << (r < 10 ? " " : "") << r << "|" << text(r) << "|\n";
  return out.str();
}

// Returns -1 if the program is still running at the deadline.
int ScreenSession::waitExit() {
  const auto deadline = Clock::now() + std::chrono::milliseconds(baseTimeoutMs());
  while (Clock::now() < deadline) {
    pump(0);
    if (!running()) {
      pump(0);
      return exitStatus_;
    }
    pump(2);
  }
  return -1;
}

std::string ScreenSession::errorOutput() const { return errorText_; }

// With `asJob` this signals the job itself, not the shell process that mirrors it.
void ScreenSession::terminate() {
  if (pid_ > 0 && !exited_) kill(pid_, SIGTERM);
}

// Both descriptors become -1, after which terminalRestored and terminalModesAsAtStart report
// false.
void ScreenSession::hangUp() {
  close(master_);
  master_ = -1;
  // Our own handle on the terminal would keep it alive for the program.
  close(slave_);
  slave_ = -1;
}

bool ScreenSession::resize(int rows, int columns) {
  changeSize(rows, columns);
  return waitRedraw();
}

// Output already sent is pumped first so it lands in the emulator at the old size. Setting the
// size on the master then signals the terminal's foreground group with SIGWINCH.
void ScreenSession::changeSize(int rows, int columns) {
  pump(0);
  rows_ = rows;
  columns_ = columns;
  vterm_set_size(vt_, rows, columns);
  struct winsize size = {};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

// Succeeds on the first new byte, without waiting for the program to go idle.
bool ScreenSession::waitWrites() {
  const long before = bytesReceived_;
  const auto deadline = Clock::now() + std::chrono::milliseconds(baseTimeoutMs());
  while (bytesReceived_ == before && Clock::now() < deadline) pump(5);
  return bytesReceived_ != before;
}

// Output is pumped first. MSG_NOSIGNAL turns a closed socket into an exception instead of SIGPIPE.
void ScreenSession::jobCommand(char command) {
  if (jobControl_ < 0) throw std::logic_error("job control needs SessionOptions::asJob");
  pump(0);
  if (::send(jobControl_, &command, 1, MSG_NOSIGNAL) != 1) throw std::runtime_error("the job's shell is gone");
}

void ScreenSession::foreground() { jobCommand('f'); }
void ScreenSession::continueInBackground() { jobCommand('b'); }
void ScreenSession::killJob() { jobCommand('k'); }

// A program that ends while the test waits counts as redrawn; otherwise, after the first new
// bytes, it also waits for the program to go idle.
bool ScreenSession::waitRedraw() {
  const long before = bytesReceived_;
  const auto deadline = Clock::now() + std::chrono::milliseconds(baseTimeoutMs());
  while (bytesReceived_ == before && Clock::now() < deadline) {
    pump(5);
    if (!running()) return true;
  }
  return bytesReceived_ != before && waitIdle();
}

// The state letter sits two characters after the last ')', as the command name may itself hold ')'
// or spaces; "12 (a) b) T 1" gives 'T'.
bool ScreenSession::stopped() const {
  std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(file, line);
  const auto end = line.rfind(')');
  return end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'T';
}

// Pumps before each check, so output is not lost while the program runs up to its stop.
bool ScreenSession::waitStopped() {
  const auto deadline = Clock::now() + std::chrono::milliseconds(baseTimeoutMs());
  while (Clock::now() < deadline) {
    pump(1);
    if (stopped()) {
      pump(0);  // what it wrote before it stopped
      return true;
    }
  }
  return false;
}

// True when both canonical input and echo are back on.
bool ScreenSession::terminalRestored() const {
  struct termios modes;
  if (slave_ < 0 || tcgetattr(slave_, &modes) != 0) return false;
  return (modes.c_lflag & ICANON) && (modes.c_lflag & ECHO);
}

// Compares all four flag words and only the control characters listed here.
bool ScreenSession::terminalModesAsAtStart() const {
  struct termios modes;
  if (slave_ < 0 || tcgetattr(slave_, &modes) != 0) return false;
  const cc_t* a = modes.c_cc;
  const cc_t* b = startModes_.c_cc;
  return modes.c_iflag == startModes_.c_iflag && modes.c_oflag == startModes_.c_oflag &&
         modes.c_cflag == startModes_.c_cflag && modes.c_lflag == startModes_.c_lflag && a[VINTR] == b[VINTR] &&
         a[VQUIT] == b[VQUIT] && a[VSUSP] == b[VSUSP] && a[VERASE] == b[VERASE] && a[VKILL] == b[VKILL] &&
         a[VEOF] == b[VEOF] && a[VMIN] == b[VMIN] && a[VTIME] == b[VTIME];
}

// ----- the table

TableSession::TableSession(const SessionOptions& options) : ScreenSession(options) {
  // Waits for the first screen; if that isn't the table, one Space moves on from it.
  waitIdle();
  if (!onTable()) press(keys::Space);
}

// Starts the program but leaves it on its first screen, without waiting or pressing anything.
TableSession::TableSession(AtWelcome, const SessionOptions& options) : ScreenSession(options) {}

// Recognises the table by its title: 39 characters on row 0 from column 17.
bool TableSession::onTable() const { return text(0, 17, 39) == "Quillane Periodic Table of the Elements"; }
