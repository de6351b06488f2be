#pragma once

#include <QImage>
#include <filesystem>

namespace tolvane {

enum class IconFile { Missing, Undecodable, Decoded };

// Reads the optional icon file into out. Missing means "not there"; any other trouble
// (unreadable, not an image, a folder in its place) is Undecodable. Never throws.
IconFile read_icon_file(const std::filesystem::path& path, QImage& out);

}  // namespace tolvane
