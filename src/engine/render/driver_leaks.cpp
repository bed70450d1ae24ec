// The GL driver keeps allocations for the life of the process. Under the address sanitizer its libraries stay
// loaded until the leak report, which can then name them and pass over what they hold; elsewhere nothing happens.

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>
#endif

namespace engine::detail {

#if defined(__SANITIZE_ADDRESS__)

void KeepDriverLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        for (const std::string_view part : {"_dri.so", "mesa", "LLVM", "glapi", "gallium"}) {
          if (name.find(part) != std::string_view::npos) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            break;
          }
        }
        return 0;
      },
      &libraries);
  // Taken again with RTLD_NODELETE, which no dlclose can undo.
  for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace engine::detail

extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libLLVM\nleak:libglapi\nleak:libgallium\n";
}

#else

void KeepDriverLoaded() {}

}  // namespace engine::detail

#endif
