/*
 * Finds the extension as a pointer into the caller's own name, and cuts the stem at that pointer.
 */
#include "driver/file_names.hpp"

#include <cstring>

namespace quorvex {

const char* file_extension(const char* name) {
  if (name == nullptr) return nullptr;
  const char* slash = std::strrchr(name, '/');
  const char* last_component = slash != nullptr ? slash + 1 : name;
  const char* dot = std::strrchr(last_component, '.');
  return dot != nullptr ? dot + 1 : last_component + std::strlen(last_component);
}

void copy_stem(char* dest, const char* name) {
  const char* end = file_extension(name);
  // "dir/x.s" gives 6, so dest receives "dir/x." and needs 7 bytes.
  std::size_t length = static_cast<std::size_t>(end - name);
  std::memcpy(dest, name, length);
  dest[length] = '\0';
}

}  // namespace quorvex
