#pragma once
// Reading and writing RGBA PNG files. Writing is deterministic: the same image always gives the
// same bytes (no timestamps, fixed compression).

#include <string>

#include "tools/image.h"

namespace voxisle::tools {

void WritePng(const std::string& path, const Image& image);  // throws naming the path on failure
Image ReadPng(const std::string& path);                      // as stored: row 0 is the top row

}  // namespace voxisle::tools
