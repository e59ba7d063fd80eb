// The resources that the build embeds into a module (cmake/TarvikResources.cmake),
// found through the module handle by the resource functions of win32.h.
#pragma once

#include <cstdint>

namespace tarvik {

struct EmbeddedResource {
  std::uint32_t type_id;      // numeric type (RT_RCDATA is 10), 0 when named
  const char* type_name;      // the type's name ("WAVE"), null when numeric
  std::uint32_t name_id;      // numeric id (4097), 0 when named
  const char* name;           // the resource's name, null when numeric
  const unsigned char* data;  // in the module's read-only data
  const std::uint32_t* size;
};

struct EmbeddedResourceTable {
  std::uint32_t count;
  const EmbeddedResource* entries;
};

}  // namespace tarvik

// The exported symbol that holds a module's table.
#define TARVIK_RESOURCE_TABLE_SYMBOL "tarvik_resource_table"
