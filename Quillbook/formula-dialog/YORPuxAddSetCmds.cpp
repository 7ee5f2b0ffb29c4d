#include "Quillbook/formula-dialog/YORPuxAddSetCmds.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Sets.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

constexpr YORMsgCatalog kTexts("YORPuxAddSet");

// False for a publisher that is of no document.
template <class Set>
bool AddSet(const YORIParmPublisher_var& publisher, Set (YORIRymSetFactory::*create)(const YORUnicodeString&)) {
  const YORIRymSetFactory_var factory = YORRym_GetFeatContainer(publisher);
  if (!factory) return false;
  const YORISpecObject_var set = (*factory.*create)({});
  YORVudServices::Update(publisher);
  if (set) publisher->Append(set);
  YORRedraw(publisher);
  return true;
}

bool Refuse(YORCommand& command, std::string_view key) {
  YORShowError(kTexts(key), kTexts("Error.Title"));
  command.RequestDelayedDestruction();
  return false;
}

}  // namespace

void YORPuxAddParameterSetCmd::BuildGraph() {
  AwaitSelection<YORIParmPublisher>(kTexts("YORPuxAddParameterSet.InitialState.Message"),
                                    Action(&YORPuxAddParameterSetCmd::AddParameterSet));
}

bool YORPuxAddParameterSetCmd::AddParameterSet() {
  YOREditorContext& context = YOREditorContext::current_;
  for (YORIParmPublisher_var publisher : Selected<YORIParmPublisher>()) {
    if (!publisher->AllowsUserAppend()) {
      publisher = context.ResetRoot();
      if (context.ParameterSet()) return Refuse(*this, "ParamError.Text");
    }
    if (!AddSet(publisher, &YORIRymSetFactory::CreateParameterSet)) return false;
  }
  return true;
}

void YORPuxAddRelationSetCmd::BuildGraph() {
  AwaitSelection<YORIParmPublisher>(kTexts("YORPuxAddRelationSet.InitialState.Message"),
                                    Action(&YORPuxAddRelationSetCmd::AddRelationSet));
}

bool YORPuxAddRelationSetCmd::AddRelationSet() {
  for (const YORIParmPublisher_var& publisher : Selected<YORIParmPublisher>()) {
    if (!publisher->AllowsUserAppend()) return Refuse(*this, "RelError.Text");
    if (!AddSet(publisher, &YORIRymSetFactory::CreateRelationSet)) return false;
  }
  return true;
}
