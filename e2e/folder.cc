/*
 * Makes a fresh folder under the temporary directory with mkdtemp, writes files into it byte for
 * byte, and removes it all on destruction.
 */
#include "e2e/folder.h"

#include <stdlib.h>

#include <fstream>

namespace e2e {

Folder::Folder() {
  std::string pattern = std::filesystem::temp_directory_path() / "batchsolvers.XXXXXX";
  path_ = ::mkdtemp(pattern.data());
}

Folder::~Folder() { std::filesystem::remove_all(path_); }

std::string Folder::write(const std::string& name, const std::string& text) const {
  std::ofstream(path_ / name, std::ios::binary) << text;
  return path_ / name;
}

}  // namespace e2e
