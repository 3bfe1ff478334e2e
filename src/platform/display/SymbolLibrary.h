#pragma once

#include "platform/display/Clip.h"

#include <filesystem>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace quellory {

/// The game's symbols: one layout file each, named after the symbol, anywhere under one folder.
/// A file is read when it is first needed. assets/layouts/README.md describes the format.
class SymbolLibrary {
public:
    /// Throws AssetError if the folder is missing or two layouts share a name.
    explicit SymbolLibrary(const std::filesystem::path& folder);
    ~SymbolLibrary();

    /// Gives `clip` the symbol's frames and children. Throws AssetError for a faulty layout.
    void build(Clip& clip, const std::string& symbol, const Variables& variables) const;

    /// The root element of a layout file.
    pugi::xml_node layout(const std::string& name) const;

private:
    struct File {
        std::filesystem::path path;
        mutable std::unique_ptr<pugi::xml_document> document;
    };

    std::map<std::string, File> files_;
};

} // namespace quellory
