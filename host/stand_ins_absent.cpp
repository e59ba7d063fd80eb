// A build over the platform's own calls: each verb, subject, print form and run
// option of the stand-ins stops the script (or the command line) with a message
// saying it is not available here, rather than as an unknown word.
#include <string>

#include "script.h"
#include "stand_in_verbs.h"

namespace tarvik::host {
namespace {

std::string not_available(std::string_view what) {
  return std::string(what) +
         " is not available in this build: it needs the platform stand-ins (Linux build)";
}

void install(ScriptVerbs& verbs) {
  // Argument 0 may be #N, as in `expect playing #4109 == 1`, so that the line
  // reaches the message rather than a usage error.
  for (std::string_view name : stand_ins::kVerbs) {
    verbs.add_verb(
        std::string(name),
        [name](ScriptLine&) { throw ScriptError(not_available("'" + std::string(name) + "'")); },
        0);
  }
  for (std::string_view name : stand_ins::kSubjects) {
    verbs.add_subject(
        std::string(name),
        [name](ScriptLine&, std::span<const Word>) -> ScriptValue {
          throw ScriptError(not_available("'" + std::string(name) + "'"));
        },
        0);
  }
  for (std::string_view name : stand_ins::kPrints) {
    verbs.add_print(std::string(name), [name](ScriptLine&, std::span<const Word>) {
      throw ScriptError(not_available("print " + std::string(name)));
    });
  }
  for (std::string_view name : stand_ins::kRunOptions) {
    verbs.add_run_option(std::string(name), "VALUE", not_available("this option"),
                         [name](const std::string&) {
                           throw std::runtime_error(not_available("option " + std::string(name)));
                         });
  }
}

const ScriptExtension stand_ins_absent{install};

}  // namespace
}  // namespace tarvik::host
