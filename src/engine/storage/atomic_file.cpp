/*
 * Replaces a file so that its name leads to either the old content or the new, never to a part.
 * The bytes go to a temporary file in the same folder, are synced, and are then renamed into
 * place, all under a lock on that folder. Failures reach the caller as std::system_error with the
 * file's name.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

// Reads errno, so it must directly follow the system call that it checks.
void Require(bool succeeded) {
  if (!succeeded) throw std::system_error(errno, std::generic_category());
}

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {
    Require(_descriptor >= 0);
  }
  ~OpenFile() { close(_descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int Descriptor() const { return _descriptor; }

 private:
  int _descriptor;
};

void WriteAndSync(const fs::path& path, std::string_view bytes) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  while (!bytes.empty()) {
    const ssize_t written = write(file.Descriptor(), bytes.data(), bytes.size());
    // An interrupted write is tried again with the same bytes. A partial one drops what was
    // written: 4 of 10 leaves 6.
    Require(written >= 0 || errno == EINTR);
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  // Syncing before the rename keeps a crash from leaving the final name on unwritten data.
  Require(fsync(file.Descriptor()) == 0);
}

void Replace(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  const OpenFile folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
  // Writers take turns, so the temporary file can have one name, and crashes never pile up leftovers.
  flock(folder.Descriptor(), LOCK_EX);
  const fs::path temporary = file.string() + ".tmp";
  try {
    WriteAndSync(temporary, bytes);
    fs::rename(temporary, file);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  fsync(folder.Descriptor());  // makes the new name last; some file systems cannot, which is no failure
}

}  // namespace

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  try {
    Replace(fs::absolute(file), bytes);
  } catch (const std::system_error& error) {
    throw std::system_error(error.code(), "cannot write " + file.string());
  }
}

}  // namespace engine
