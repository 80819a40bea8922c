/*
 * Reads and replaces whole files, manages folders, and holds the data folder for the process.
 * Reading fills one growing buffer until the system reports the end. Writing goes to a
 * neighbouring temporary file that is synced, closed and renamed over the target, in that order.
 * Two function-local statics carry state between calls: the data folder, and the stage at which
 * the next atomic write is to stop.
 */
#include "engine/data/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine::Files {
namespace {

fs::path& DataFolderStorage() {
  static fs::path folder;
  return folder;
}

WriteStage& Interruption() {
  static WriteStage stage = WriteStage::None;
  return stage;
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Reads errno, so the text has to be built before close() or unlink(), which may change it.
std::string Errno(std::string_view what, const fs::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// write() until done or failed (EINTR retried).
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  // write() may take only part of the data, so the pointer and size move on by what was accepted.
  // Size 0 succeeds without a call.
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A rename is a change to the folder, so the folder itself is synced to make it last through a
// crash. Errors are ignored because the target is already replaced. A bare file name has an empty
// parent, which means the current folder.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

fs::path DefaultDataFolder(std::string_view programName) {
  // An unset, empty or relative XDG_DATA_HOME is passed over. If no home is found further down
  // either, the result is a path relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / programName;
  }
  std::string home;
  if (const char* h = std::getenv("HOME"); h && *h) {
    home = h;
  } else if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) {
    home = pw->pw_dir;
  }
  return fs::path(home) / ".local" / "share" / programName;
}

bool InitDataFolder(const std::optional<fs::path>& fromFlag, std::string_view programName,
                    std::string* error) {
  // An empty flag counts as no flag. The folder is set before it is created, so DataFolder() names
  // the chosen place even after a failure.
  fs::path folder = fromFlag && !fromFlag->empty() ? *fromFlag : DefaultDataFolder(programName);
  SetDataFolder(folder);
  return CreateFolders(folder, error);
}

void SetDataFolder(const fs::path& folder) { DataFolderStorage() = folder; }

const fs::path& DataFolder() {
  fs::path& folder = DataFolderStorage();
  // The default is stored on first use and kept. The returned reference is to the shared storage,
  // so a later SetDataFolder changes what the caller sees through it.
  if (folder.empty()) folder = DefaultDataFolder("game");
  return folder;
}

namespace {

// The whole file straight into the container: sized from the file, grown if
// the file turns out longer.
template <class Container>
std::optional<Container> ReadWhole(const fs::path& path, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, Errno("cannot open", path));
    return std::nullopt;
  }
  Container out;
  struct stat info {};
  // Some files, such as those under /proc, report size 0; they start with a one-byte buffer and
  // grow by doubling.
  const std::size_t expected = ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
  out.resize(expected + 1);  // one more, so that the end is seen without another call
  std::size_t used = 0;
  for (;;) {
    // There must be room before each read: read() with a count of 0 returns 0, which would pass
    // for the end of the file.
    if (used == out.size()) out.resize(out.size() * 2);
    const ssize_t n = ::read(fd, out.data() + used, out.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, Errno("cannot read", path));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // Drops the spare room, and also fits the result to a file that shrank after fstat.
  out.resize(used);
  return out;
}

}  // namespace

std::optional<Bytes> ReadBytes(const fs::path& path, std::string* error) { return ReadWhole<Bytes>(path, error); }

std::optional<std::string> ReadText(const fs::path& path, std::string* error) {
  return ReadWhole<std::string>(path, error);
}

// Appends instead of replacing the extension: "a.dat" gives "a.dat.tmp". Being in the same folder
// keeps both names on one file system, which rename() needs.
fs::path AtomicTempPath(const fs::path& path) {
  fs::path temp = path;
  temp += ".tmp";
  return temp;
}

void SetWriteInterruption(WriteStage stage) { Interruption() = stage; }

bool WriteAtomic(const fs::path& path, ByteView data, std::string* error) {
  const fs::path temp = AtomicTempPath(path);
  // O_TRUNC clears whatever an interrupted write left under the temporary name.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, Errno("cannot create", temp));
    return false;
  }
  // Fetches the stage and resets it in one step, so it acts once. A failed open above returns
  // earlier and leaves it set.
  const WriteStage stop = std::exchange(Interruption(), WriteStage::None);
  const std::size_t firstPart = stop == WriteStage::AfterPartialWrite ? data.size() / 2 : data.size();
  bool ok = WriteAll(fd, data.data(), firstPart);
  if (ok && stop == WriteStage::AfterPartialWrite) {
    ::close(fd);
    SetError(error, "write of " + path.string() + " interrupted");
    return false;
  }
  // The data must be on disk before the rename; otherwise a crash could leave the new name on an
  // empty or partial file.
  if (ok) ok = ::fsync(fd) == 0;
  if (!ok) {
    SetError(error, Errno("cannot write", temp));
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  // close() can still report a delayed write error, so it is checked while the old target is
  // intact.
  if (::close(fd) != 0) {
    SetError(error, Errno("cannot close", temp));
    ::unlink(temp.c_str());
    return false;
  }
  if (stop == WriteStage::BeforeRename) {
    SetError(error, "write of " + path.string() + " interrupted");
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    SetError(error, Errno("cannot replace", path));
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

bool WriteAtomic(const fs::path& path, std::string_view text, std::string* error) {
  return WriteAtomic(path, AsBytes(text), error);
}

// The error_code overloads keep these three queries from throwing; a path that cannot be examined
// gives false.
bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Delete(const fs::path& path, std::string* error) {
  std::error_code ec;
  // remove() returns false without an error for a missing path, so only the error code decides. A
  // folder with contents is an error.
  fs::remove(path, ec);
  if (ec) {
    SetError(error, "cannot delete " + path.string() + ": " + ec.message());
    return false;
  }
  return true;
}

bool CreateFolders(const fs::path& folder, std::string* error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    SetError(error, "cannot create folder " + folder.string() + ": " +
                        (ec ? ec.message() : std::string("not a folder")));
    return false;
  }
  return true;
}

std::vector<Entry> List(const fs::path& folder, std::string* error) {
  std::vector<Entry> entries;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  if (ec) {
    SetError(error, "cannot list " + folder.string() + ": " + ec.message());
    return entries;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    std::error_code typeEc;
    // The type lookup has its own error code: an entry whose type cannot be read is listed as not
    // a folder, and the listing goes on.
    entries.push_back({it->path().filename().string(), it->is_directory(typeEc)});
  }
  // A failed increment turns the iterator into the end, so the loop stops as if finished and the
  // error has to be checked here. A partial list is not returned.
  if (ec) {
    SetError(error, "cannot list " + folder.string() + ": " + ec.message());
    entries.clear();
    return entries;
  }
  // The system gives entries in no fixed order. Names compare by bytes, so "B" comes before "a",
  // with files and folders mixed.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace engine::Files
