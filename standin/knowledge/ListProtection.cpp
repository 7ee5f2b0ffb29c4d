/*
 * Records the beginning of a protection and, on destruction, its end; the objects are only
 * counted.
 */
#include "Quillbook/host/knowledge/ListProtection.h"

#include "standin/host/Answers.h"

namespace YORRymProxiesServices {

ListProtection::ListProtection(const YORListValYORBaseUnknown_var& objects, std::string_view kind,
                               std::string_view reason) {
  // Three objects, kind K and reason R are recorded as "Protect 3 K: R".
  standin::RecordCall(
      [&] { return ("Protect " + std::to_string(objects.Size()) + " ").append(kind).append(": ").append(reason); });
}

ListProtection::~ListProtection() { standin::RecordCall("EndProtection"); }

}  // namespace YORRymProxiesServices
