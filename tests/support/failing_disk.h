// Places where a save fails part-way: a limit on the size of the files this process writes
// (for any user), and a small tmpfs of the test's own, full or read-only (for root where the
// system lets it mount). Each undoes itself when it goes, also when the test fails.
#pragma once

#include <sys/mount.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

namespace veldar::testing {

// While it lives, a write that would take a file of this process beyond `bytes` fails with
// EFBIG ("File too large"): a disk that takes the first `bytes` of every file and no more.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // The write fails instead of the signal ending the process.
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Set() const { return set_; }

 private:
  rlimit saved_{};
  void (*handler_)(int) = SIG_DFL;
  bool set_ = false;
};

// A 64 KiB tmpfs mounted on a temporary folder, unmounted when it goes. Mounting needs root
// and a system that allows it; Why() says what stopped it.
class SmallTmpfs {
 public:
  SmallTmpfs() {
    if (geteuid() != 0) {
      why_ = "mounting a tmpfs needs root";
    } else if (!dir_.isValid()) {
      why_ = "no temporary folder";
    } else if (::mount("tmpfs", Native().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
      why_ = std::string("mount: ") + std::strerror(errno);
    } else {
      mounted_ = true;
    }
  }
  ~SmallTmpfs() {
    if (mounted_) ::umount2(Native().c_str(), MNT_DETACH);
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

  // Takes every block that is left into the file "isi" ("filler"); true when the disk is full.
  bool Fill() const {
    const int fd = ::open(Path(QStringLiteral("isi")).toLocal8Bit().constData(),
                          O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return false;
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC && ::write(fd, "x", 1) < 0;
    ::close(fd);
    return full;
  }

  bool MakeReadOnly() const {
    const unsigned long flags = MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV;
    return ::mount("tmpfs", Native().c_str(), "tmpfs", flags, "size=64k") == 0;
  }

 private:
  std::string Native() const { return dir_.path().toStdString(); }

  QTemporaryDir dir_;
  bool mounted_ = false;
  std::string why_;
};

// The whole content of a file, empty when it cannot be read.
inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `bytes` to `path` with no save machinery; true on success.
inline bool PutFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace veldar::testing
