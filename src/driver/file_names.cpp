#include "driver/file_names.hpp"

#include <cstring>

namespace quorvex {

const char* file_extension(const char* name) {
  if (name == nullptr) return nullptr;
  if (name[0] == '\0') return name;
  if (name[0] == '.') return name + 1;
  const char* dot = std::strchr(name + 1, '.');
  return dot != nullptr ? dot + 1 : name + std::strlen(name);
}

void copy_stem(char* dest, const char* name) {
  const char* end = file_extension(name);
  std::size_t length = static_cast<std::size_t>(end - name);
  std::memcpy(dest, name, length);
  dest[length] = '\0';
}

}  // namespace quorvex
