/*
 * Indexes the .xml files under a folder by bare name up front, but parses one only when its layout
 * is first asked for. Parsed documents stay in `files_`, so the nodes handed out stay valid while
 * the library lives.
 */
#include "platform/display/SymbolLibrary.h"

#include "platform/AssetError.h"
#include "platform/display/LayoutBuilder.h"

#include <pugixml.hpp>

namespace quellory {

SymbolLibrary::SymbolLibrary(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw AssetError("missing layout folder " + folder.string());
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto& path = entry.path();
        // The folder is not part of the key, so a/menu.xml and b/menu.xml clash.
        if (path.extension() == ".xml" && !files_.emplace(path.stem().string(), File{path, nullptr}).second) {
            throw AssetError("two layouts are named '" + path.stem().string() + "'");
        }
    }
}

// Defined here because the header only declares `pugi::xml_document`, and destroying the map needs
// the full type.
SymbolLibrary::~SymbolLibrary() = default;

void SymbolLibrary::build(Clip& clip, const std::string& symbol, const Variables& variables) const {
    try {
        buildSymbol(clip, symbol, variables);
    } catch (const AssetError& error) {
        throw AssetError("symbol '" + symbol + "': " + error.what());
    }
}

pugi::xml_node SymbolLibrary::layout(const std::string& name) const {
    const auto found = files_.find(name);
    if (found == files_.end()) {
        throw AssetError("missing layout '" + name + "'");
    }
    const File& file = found->second;
    if (!file.document) {
        auto document = std::make_unique<pugi::xml_document>();
        if (const auto result = document->load_file(file.path.c_str()); !result) {
            throw AssetError(file.path.string() + ": " + result.description());
        }
        // Stored only after a successful load, so a file that failed is read again at the next
        // request.
        file.document = std::move(document);
    }
    return file.document->document_element();
}

} // namespace quellory
