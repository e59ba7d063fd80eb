// The module loader a host uses: a gauge module's exports found by name, a
// missing file reported with the platform's reason, the program's own folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "module_loader.h"

namespace tarvik::platform {
namespace {

std::filesystem::path module_file(const char* name) {
  const char* dir = std::getenv("TARVIK_MODULE_DIR");
  return std::filesystem::path(dir != nullptr ? dir : ".") /
         (name + std::string(module_file_extension()));
}

TEST(ModuleLoader, FindsWhatAModuleExportsAndNothingElse) {
  std::string error;
  void* module = load_module(module_file("tarvik_test"), error);
  ASSERT_NE(module, nullptr) << error;
  EXPECT_NE(find_module_symbol(module, "Linkage"), nullptr);
  EXPECT_NE(find_module_symbol(module, "ImportTable"), nullptr);
  EXPECT_EQ(find_module_symbol(module, "no_such_export"), nullptr);
  unload_module(module);
}

TEST(ModuleLoader, AMissingFileGivesNullAndTheReason) {
  std::string error;
  EXPECT_EQ(load_module(module_file("tarvik_no_such_module"), error), nullptr);
  EXPECT_NE(error.find("tarvik_no_such_module"), std::string::npos) << error;
}

TEST(ModuleLoader, KnowsTheFolderOfTheRunningProgram) {
  EXPECT_TRUE(std::filesystem::exists(running_program_folder() / "platform_tests"));
}

}  // namespace
}  // namespace tarvik::platform
