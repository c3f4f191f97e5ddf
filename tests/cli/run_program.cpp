// Running a program through pipes.
#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace {

// Long enough for a million formulas under the sanitizers.
constexpr auto Patience = std::chrono::seconds(300);

}  // namespace

ProgramRun runProgram(const std::string& binary, const std::vector<std::string>& args, const std::string& input,
                      const std::vector<std::pair<std::string, std::string>>& environment) {
  // O_CLOEXEC keeps every pipe end out of the program after execve; the copies dup2 makes on 0, 1
  // and 2 lack that flag, so only they survive.
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");

  std::vector<std::string> entries;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    // A developer's own standing options must not change what the tests see.
    if (name == "QUILLANE_OPTIONS") continue;
    bool replaced = false;
    // A name given in `environment` is dropped here and appended after, so it appears once, with
    // the given value; an entry with no '=' counts whole as its name.
    for (const auto& [key, value] : environment) replaced = replaced || key == name;
    if (!replaced) entries.push_back(entry);
  }
  for (const auto& [key, value] : environment) entries.push_back(key + "=" + value);
  std::vector<std::string> argStrings = {binary};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv, envp;
  // argv and envp point into argStrings and entries, which must stay unchanged until execve.
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : entries) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    execve(binary.c_str(), argv.data(), envp.data());
    // Reached only when execve fails, so run.status shows 127.
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // A non-blocking write lets the loop keep draining output while the program is not reading, so
  // neither side waits forever on a full pipe.
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  // A program that stops reading must not stop the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);

  ProgramRun run;
  std::size_t written = 0;
  int inFd = in[1];
  if (input.empty()) {
    close(inFd);
    inFd = -1;
  }
  bool outOpen = true, errOpen = true;
  const auto deadline = std::chrono::steady_clock::now() + Patience;
  while ((outOpen || errOpen) && std::chrono::steady_clock::now() < deadline) {
    pollfd fds[3] = {{out[0], static_cast<short>(outOpen ? POLLIN : 0), 0},
                     {err[0], static_cast<short>(errOpen ? POLLIN : 0), 0},
                     {inFd, POLLOUT, 0}};
    // The one-second timeout rechecks the deadline; an interrupted poll goes round again.
    if (poll(fds, inFd >= 0 ? 3 : 2, 1000) < 0 && errno != EINTR) break;
    char buffer[65536];
    for (int i = 0; i < 2; ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
      // POLLHUP is read too: a read of 0 at end of file marks that stream closed.
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0)
        (i == 0 ? run.output : run.errors).append(buffer, static_cast<std::size_t>(n));
      else
        (i == 0 ? outOpen : errOpen) = false;
    }
    if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR))) {
      const ssize_t n = write(inFd, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // Any error but EAGAIN, such as EPIPE now that SIGPIPE is ignored, ends the input as if all
      // of it were written.
      if (n < 0 && errno != EAGAIN) written = input.size();  // the program closed its input
      if (written == input.size()) {
        close(inFd);
        inFd = -1;
      }
    }
  }
  if (inFd >= 0) close(inFd);
  close(out[0]);
  close(err[0]);
  // Still open at the deadline: killing the program keeps waitpid from hanging.
  if (outOpen || errOpen) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  // status stays -1 unless the program exited by itself and both streams ended.
  if (WIFEXITED(status) && !outOpen && !errOpen) run.status = WEXITSTATUS(status);
  return run;
}

// "a\nb\n" gives two lines, "a\n\nb" three with an empty one, and an empty text none.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}
