#pragma once
// Runs a program with an argument list and no shell in between, so no
// argument is ever interpreted: ";", "$(...)" and quotes reach the program
// as they are. The program is looked up on PATH when it has no slash.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine::Process {

struct Result {
  bool started = false;    // false: the program could not be run (see error)
  bool timedOut = false;   // killed after the time limit
  int exitCode = -1;       // the exit status; 128 + signal when killed by one
  std::string output;      // everything written to stdout
  std::string errorOutput; // everything written to stderr
  std::string error;       // why it did not start or did not finish
};

struct Options {
  std::optional<std::string> workingFolder;
  std::optional<std::string> input;  // written to stdin, then closed
  // Off: stdout and stderr go to /dev/null (for launchers whose children
  // would keep the pipes open long after they return).
  bool captureOutput = true;
  // Wait at most this long, then kill the program.
  std::chrono::milliseconds timeout{30000};
};

Result Run(const std::string& program, const std::vector<std::string>& arguments, const Options& options = {});

}  // namespace engine::Process
