/*
 * Spawns a program with its standard streams redirected, exchanges data with it over pipes, and
 * reaps it. One deadline covers both phases: a poll loop that moves stdin, stdout and stderr
 * together, then a wait for the exit status. Serving the streams in one loop keeps a program that
 * fills one pipe from blocking while its caller waits on another. Once started, the child is
 * killed if it outlasts the deadline.
 */
#include "engine/device/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine::Process {
namespace {

// Owns both ends, so early returns leak no descriptor. O_CLOEXEC keeps the extra ends out of the
// child; the copies that dup2 puts on 0, 1 and 2 do not carry that flag.
struct Pipe {
  int fd[2] = {-1, -1};
  bool Open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
  void Close(int i) {
    if (fd[i] >= 0) ::close(fd[i]);
    // -1 marks an end as closed, which makes a second Close harmless and tells the poll loop to
    // leave it out.
    fd[i] = -1;
  }
  ~Pipe() {
    Close(0);
    Close(1);
  }
};

}  // namespace

Result Run(const std::string& program, const std::vector<std::string>& arguments, const Options& options) {
  Result result;
  if (program.empty()) {
    result.error = "no program given";
    return result;
  }
  Pipe out, err, in;
  if (!out.Open() || !err.Open() || !in.Open()) {
    result.error = std::string("cannot create pipes: ") + std::strerror(errno);
    return result;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.fd[0], 0);
  if (options.captureOutput) {
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  if (options.workingFolder) posix_spawn_file_actions_addchdir_np(&actions, options.workingFolder->c_str());

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  // The argument array must end with a null pointer. Its entries point into program and arguments,
  // which outlive the spawn call.
  argv.push_back(nullptr);

  pid_t pid = -1;
  int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number directly, so rc is used here and not errno.
  if (rc != 0) {
    result.error = "cannot run " + program + ": " + std::strerror(rc);
    return result;
  }
  result.started = true;
  // The child holds its own copies of these ends. Keeping ours open would hide the end of file on
  // stdout and stderr.
  in.Close(0);
  out.Close(1);
  err.Close(1);
  if (!options.captureOutput) {
    out.Close(0);
    err.Close(0);
  }

  // Feed stdin without blocking on a program that does not read it.
  std::string input = options.input.value_or("");
  std::size_t written = 0;
  if (input.empty()) {
    in.Close(1);
  } else {
    ::fcntl(in.fd[1], F_SETFL, O_NONBLOCK);
    ::signal(SIGPIPE, SIG_IGN);  // a program that exits early must not take us with it
  }

  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  char buffer[4096];
  // Runs until the three parent ends are closed. With no capture and no input it is skipped, and
  // the wait below enforces the deadline alone.
  while (out.fd[0] >= 0 || err.fd[0] >= 0 || in.fd[1] >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timedOut = true;
      ::kill(pid, SIGKILL);
      break;
    }
    pollfd fds[3];
    int n = 0;
    int outIndex = -1, errIndex = -1, inIndex = -1;
    if (out.fd[0] >= 0) outIndex = n, fds[n++] = {out.fd[0], POLLIN, 0};
    if (err.fd[0] >= 0) errIndex = n, fds[n++] = {err.fd[0], POLLIN, 0};
    if (in.fd[1] >= 0) inIndex = n, fds[n++] = {in.fd[1], POLLOUT, 0};
    // Sleeps at most 1000 ms before the deadline is checked again: with 30000 ms left it waits
    // 1000, with 400 left it waits 400.
    int ready = ::poll(fds, static_cast<nfds_t>(n), static_cast<int>(std::min<long long>(left.count(), 1000)));
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    auto drain = [&](int index, Pipe& p, std::string& into) {
      // A hang-up can arrive with data still in the pipe, so it leads to a read as well; only a
      // read of 0 or a real error closes the end.
      if (index < 0 || !(fds[index].revents & (POLLIN | POLLHUP | POLLERR))) return;
      ssize_t got = ::read(p.fd[0], buffer, sizeof buffer);
      if (got > 0) into.append(buffer, static_cast<std::size_t>(got));
      else if (got == 0 || errno != EINTR) p.Close(0);
    };
    drain(outIndex, out, result.output);
    drain(errIndex, err, result.errorOutput);
    if (inIndex >= 0 && (fds[inIndex].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t put = ::write(in.fd[1], input.data() + written, input.size() - written);
      if (put > 0) written += static_cast<std::size_t>(put);
      if (put < 0 && errno != EAGAIN && errno != EINTR) in.Close(1);
      // Closing stdin gives the program its end of file.
      if (written >= input.size()) in.Close(1);
    }
  }
  in.Close(1);

  int status = 0;
  for (;;) {
    // After a kill the wait may block, since the child is about to end. Before that it polls every
    // 2 ms so the deadline still applies.
    pid_t done = ::waitpid(pid, &status, result.timedOut ? 0 : WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) break;
    if (done == 0) {
      if (std::chrono::steady_clock::now() >= deadline) {
        result.timedOut = true;
        ::kill(pid, SIGKILL);
      } else {
        ::usleep(2000);
      }
    }
  }
  // A program ended by SIGKILL, signal 9, reports 128 + 9 = 137.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) result.exitCode = 128 + WTERMSIG(status);
  if (result.timedOut) result.error = program + " did not finish in time and was stopped";
  return result;
}

}  // namespace engine::Process
