/*
 * Makes a uniquely named folder under the system's temporary directory and deletes the whole tree
 * on destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>

namespace quellory {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes over the six X's in place, so the name has to be a modifiable string.
    std::string name = std::filesystem::temp_directory_path() / "quellory-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make " + name);
    }
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace quellory
