/*
 * Finishes a paste by running the base class's update and then placing the object. Without targets
 * it redraws the father of the associated object.
 */
#include "Quillbook/document-integration/YORBehaviourCCP.h"

#include "Quillbook/document-integration/YORPasteSupport.h"

namespace {

YORIDescendants_var FirstOwnerAmong(const YORPasteTargets& targets) {
  for (const YORPasteTarget& target : targets) {
    if (YORIDescendants_var owner = target.Path().Find<YORIDescendants>()) return owner;
  }
  return nullptr;
}

}  // namespace

bool YORBehaviourCCP::Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) {
  const bool result = ObjectCCP_SPEC::Update(associations, format, targets);
  if (!targets) {
    YORRedraw(YORRym_GetFather(associations.WasAssociatedTo(this)));
  } else if (const YORIDescendants_var owner = FirstOwnerAmong(*targets);
             owner && !YORPasteSupport::IsFatherPasted(this, associations)) {
    // A copy whose father was pasted too already hangs there, so it is not appended a second time.
    owner->Append(this);
    YORRedraw(owner);
  }
  return result;
}
