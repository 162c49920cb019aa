// A folder of its own for one test, removed with everything in it afterwards.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

namespace veldar::testing {

// Construction makes the folder and destruction deletes it, so the object must outlive any use of
// its paths. Path() stays empty when the folder could not be made.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "veldar") {
    std::string name = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so `name` is the real path only after it succeeds.
    if (mkdtemp(name.data())) path_ = name;
  }
  ~ScratchFolder() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // Counts direct children only: a subfolder is one entry, whatever it holds.
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path_),
                                                  std::filesystem::directory_iterator()));
  }

 private:
  std::filesystem::path path_;
};

}  // namespace veldar::testing
