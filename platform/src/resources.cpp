// Module resources: FindResource, LoadResource, LockResource, SizeofResource.
//
// A module's resources are the table the build embedded into it, found with
// dlsym on the module handle (the handle dlopen gave; null names the program).
// Names and types are numbers (MAKEINTRESOURCE, or "#" and decimal digits, as
// in "#4097") or strings compared without regard to ASCII case.
#include <dlfcn.h>
#include <link.h>

#include <map>
#include <mutex>
#include <variant>

#include "internal.h"
#include "resource_table.h"
#include "win32.h"

namespace tarvik::platform {
namespace {

using ResourceKey = std::variant<std::uint32_t, std::string>;

std::optional<ResourceKey> key_of(std::optional<std::string> text, ULONG_PTR as_number) {
  if (!text) return ResourceKey{static_cast<std::uint32_t>(as_number)};
  if (text->size() >= 2 && (*text)[0] == '#' && text->size() <= 6) {
    std::uint32_t id = 0;
    bool digits = true;
    for (std::size_t i = 1; i < text->size(); ++i) {
      const char c = (*text)[i];
      digits = digits && c >= '0' && c <= '9';
      id = id * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (digits && id > 0 && id <= 0xFFFF) return ResourceKey{id};
  }
  if (text->empty()) return std::nullopt;
  return ResourceKey{std::move(*text)};
}

template <class Char>
std::optional<ResourceKey> key_of(const Char* name) {
  if (name == nullptr) return std::nullopt;
  if (IS_INTRESOURCE(name)) {
    const auto id = reinterpret_cast<ULONG_PTR>(name);
    if (id == 0) return std::nullopt;
    return key_of(std::nullopt, id);
  }
  if constexpr (sizeof(Char) == 1) {
    return key_of(std::string(name), 0);
  } else {
    return key_of(detail::narrow(name), 0);
  }
}

bool matches(const ResourceKey& key, std::uint32_t id, const char* name) {
  if (const auto* wanted_id = std::get_if<std::uint32_t>(&key)) {
    return name == nullptr && id == *wanted_id;
  }
  return name != nullptr && detail::equals_ignoring_case(name, std::get<std::string>(key));
}

// The handle must be one of the loaded objects; anything else is refused
// without being dereferenced.
link_map* loaded_object(HMODULE module) {
  void* program = dlopen(nullptr, RTLD_NOW);
  link_map* first = nullptr;
  if (program == nullptr || dlinfo(program, RTLD_DI_LINKMAP, &first) != 0) return nullptr;
  dlclose(program);
  if (module == nullptr) return first;
  for (link_map* object = first; object != nullptr; object = object->l_next) {
    if (static_cast<void*>(object) == module) return object;
  }
  return nullptr;
}

const EmbeddedResourceTable* table_of(HMODULE module) {
  link_map* object = loaded_object(module);
  if (object == nullptr) return nullptr;
  void* symbol = dlsym(object, TARVIK_RESOURCE_TABLE_SYMBOL);
  if (symbol == nullptr) return nullptr;
  // dlsym also searches the module's dependencies; the table must be its own.
  Dl_info info{};
  link_map* owner = nullptr;
  if (dladdr1(symbol, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0 ||
      owner != object) {
    return nullptr;
  }
  return static_cast<const EmbeddedResourceTable*>(symbol);
}

const EmbeddedResource* entry_of(HMODULE module, HRSRC resource) {
  const EmbeddedResourceTable* table = table_of(module);
  if (table == nullptr || resource == nullptr) return nullptr;
  for (std::uint32_t i = 0; i < table->count; ++i) {
    if (reinterpret_cast<const void*>(&table->entries[i]) == resource) return &table->entries[i];
  }
  return nullptr;
}

HRSRC find_resource(HMODULE module, std::optional<ResourceKey> name,
                    std::optional<ResourceKey> type) {
  const EmbeddedResourceTable* table = table_of(module);
  if (table == nullptr) {
    SetLastError(module == nullptr ? ERROR_RESOURCE_DATA_NOT_FOUND : ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  if (!name || !type) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  bool type_found = false;
  for (std::uint32_t i = 0; i < table->count; ++i) {
    const EmbeddedResource& entry = table->entries[i];
    if (!matches(*type, entry.type_id, entry.type_name)) continue;
    type_found = true;
    if (matches(*name, entry.name_id, entry.name)) {
      return reinterpret_cast<HRSRC>(const_cast<EmbeddedResource*>(&entry));
    }
  }
  SetLastError(type_found ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
  return nullptr;
}

// Resources loaded so far, by size and content hash, to name the memory files
// made of copies of them (the module may be unloaded, so no pointers are kept).
using ContentKey = std::pair<std::size_t, std::uint64_t>;
std::mutex loaded_mutex;
std::map<ContentKey, std::string> loaded_resources;

ContentKey content_key(const void* bytes, std::size_t size) {
  std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) {
    hash = (hash ^ static_cast<const unsigned char*>(bytes)[i]) * 0x100000001b3u;
  }
  return {size, hash};
}

std::string display_name(const EmbeddedResource& entry) {
  return entry.name != nullptr ? std::string(entry.name) : "#" + std::to_string(entry.name_id);
}

}  // namespace

namespace detail {

std::optional<std::string> resource_name_of_bytes(const void* bytes, std::size_t size) {
  const ContentKey key = content_key(bytes, size);
  std::lock_guard lock(loaded_mutex);
  auto found = loaded_resources.find(key);
  if (found == loaded_resources.end()) return std::nullopt;
  return found->second;
}

}  // namespace detail
}  // namespace tarvik::platform

extern "C" {

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
  return tarvik::platform::find_resource(module, tarvik::platform::key_of(name),
                                         tarvik::platform::key_of(type));
}

HRSRC WINAPI FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  return tarvik::platform::find_resource(module, tarvik::platform::key_of(name),
                                         tarvik::platform::key_of(type));
}

HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource) {
  const tarvik::EmbeddedResource* entry = tarvik::platform::entry_of(module, resource);
  if (entry == nullptr) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  const auto key = tarvik::platform::content_key(entry->data, *entry->size);
  std::lock_guard lock(tarvik::platform::loaded_mutex);
  tarvik::platform::loaded_resources[key] = tarvik::platform::display_name(*entry);
  return const_cast<unsigned char*>(entry->data);
}

LPVOID WINAPI LockResource(HGLOBAL resource_data) { return resource_data; }

DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource) {
  const tarvik::EmbeddedResource* entry = tarvik::platform::entry_of(module, resource);
  if (entry == nullptr) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return 0;
  }
  return *entry->size;
}

// Resources need no freeing; as on the platform, the call answers FALSE.
BOOL WINAPI FreeResource(HGLOBAL) { return FALSE; }
}
