/*
 * Returns the output of a configurable external program as one string; both settings start empty,
 * so they must be filled before the call or no program is run.
 */
#include "content_import/VersionControl.h"

#include <algorithm>

#include "engine/device/Process.h"

namespace VersionControl {

std::string revisionProgram;
std::vector<std::string> revisionArguments;

std::string GetSVNRepoVersion() {
  if (revisionProgram.empty()) return {};
  const engine::Process::Result result = engine::Process::Run(revisionProgram, revisionArguments);
  if (!result.started || result.timedOut || result.exitCode != 0) return {};
  std::string revision = result.output;
  std::erase_if(revision, [](char c) { return c == '\n' || c == '\r'; });
  return revision;
}

}  // namespace VersionControl
